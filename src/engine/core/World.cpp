/*
 * Drives behaviours from creation through the frame passes to destruction. A new behaviour is
 * registered at once, but its Awake and OnEnable wait for the end of a construction and for an
 * active object; flags on the behaviour keep these callbacks from repeating. Destruction has two
 * stages: callbacks run and the object leaves the lists, then ProcessDestroyed or Reset frees the
 * memory. In between, entries of behaviours_ are nulled, not erased, so a pass in progress can go
 * on by index. Callbacks may re-enter nearly everything here, which is why state is changed before
 * they are called and checked again after.
 */
#include "World.h"

#include <algorithm>
#include <cassert>

#include "Behaviour.h"
#include "Time.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

// Must be called from inside a catch block; elsewhere std::current_exception() is null.
void LogException() {
    Services::Console().Exception(std::current_exception());
}

// Runs one engine callback; an exception is logged and the frame goes on.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (...) {
        LogException();
    }
}

}  // namespace

World& World::Instance() {
    static World world;
    return world;
}

GameObject* World::CreateObject(std::string name, bool active,
                                std::unique_ptr<Transform> transform) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), active)));
    GameObject* object = objects_.back().get();
    // Ties the object to the current scene until DontDestroyOnLoad overwrites the index.
    object->sceneIndex_ = sceneIndex_;
    object->Attach(std::move(transform));
    return object;
}

void World::Attached(Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour) {
        return;
    }
    // Registered even when the object is inactive; its Awake then comes from a later
    // ActivationChanged.
    behaviours_.push_back(behaviour);
    if (constructionDepth_ > 0) {
        pendingConstruction_.push_back(behaviour);
        return;
    }
    if (component.gameObject().activeInHierarchy()) {
        Awaken(*behaviour);
        CallOnEnable(*behaviour);
    }
}

void World::EndConstruction() {
    assert(constructionDepth_ > 0 && "World::EndConstruction: no construction to end");
    // Constructions nest: going from depth 2 to 1 does nothing, and only going from 1 to 0 runs
    // the callbacks.
    if (--constructionDepth_ > 0) {
        return;
    }
    // The list is taken out first because a callback may run a construction of its own, which
    // fills and flushes pendingConstruction_ while this loop is still going.
    const auto created = std::move(pendingConstruction_);
    pendingConstruction_.clear();
    for (const Ref<Behaviour>& behaviour : created) {
        // A callback may destroy objects whose callbacks have not run yet: they never run.
        if (behaviour && behaviour->gameObject().activeInHierarchy()) {
            Awaken(*behaviour.get());
            // Awake may have destroyed its own behaviour, so the reference is tested again.
            if (behaviour) {
                CallOnEnable(*behaviour.get());
            }
        }
    }
}

void World::Awaken(Behaviour& behaviour) {
    if (behaviour.awoken_) {
        return;
    }
    // Set before the call, so an Awake that activates its own object does not run twice, and one
    // that throws is not retried.
    behaviour.awoken_ = true;
    Guarded([&] { behaviour.Awake(); });
}

// onEnableCalled_ makes OnEnable and OnDisable alternate strictly, whichever of the enabled flag,
// the activation or a construction leads here.
void World::CallOnEnable(Behaviour& behaviour) {
    if (behaviour.IsAlive() && behaviour.enabled_ && !behaviour.onEnableCalled_ &&
        behaviour.gameObject().activeInHierarchy()) {
        behaviour.onEnableCalled_ = true;
        Guarded([&] { behaviour.OnEnable(); });
    }
}

// Looks only at onEnableCalled_: by now the enabled flag or the activation has usually been
// switched off already, so testing them would lose the OnDisable that is owed.
void World::CallOnDisable(Behaviour& behaviour) {
    if (behaviour.onEnableCalled_) {
        behaviour.onEnableCalled_ = false;
        Guarded([&] { behaviour.OnDisable(); });
    }
}

void World::EnableChanged(Behaviour& behaviour) {
    // Nothing is lost by returning: CallOnEnable reads enabled_ when the object is awoken or
    // activated later.
    if (!behaviour.awoken_ || !behaviour.gameObject().activeInHierarchy()) {
        return;
    }
    if (behaviour.enabled_) {
        CallOnEnable(behaviour);
    } else {
        CallOnDisable(behaviour);
    }
}

void World::ActivationChanged(GameObject& object, bool active) {
    // Children whose own flag is off do not change; the rest follow, parents first.
    std::vector<Ref<Behaviour>> affected;
    // The list grows while it is walked, one tree level after another. For an object with children
    // B (own flag on) and C (own flag off), it ends up holding the object and B. Behaviours are
    // all collected before the first callback, since callbacks may change the tree.
    std::vector<GameObject*> objects{&object};
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (const auto& component : objects[i]->components_) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
                affected.push_back(behaviour);
            }
        }
        for (Transform* child : objects[i]->transform_->children()) {
            if (child->gameObject().activeSelf_) {
                objects.push_back(&child->gameObject());
            }
        }
    }
    for (const Ref<Behaviour>& behaviour : affected) {
        // A callback may turn the change back (an OnDisable reactivating its object): the
        // behaviours not reached yet then keep the state they already have.
        if (!behaviour || behaviour->gameObject().activeInHierarchy() != active) {
            continue;
        }
        if (active) {
            // Behaviours still under construction are left to EndConstruction; waking them here
            // would run Awake before the builder has set them up.
            const bool pending = std::find(pendingConstruction_.begin(), pendingConstruction_.end(),
                                           behaviour) != pendingConstruction_.end();
            if (!pending) {
                Awaken(*behaviour.get());
                if (behaviour) {
                    CallOnEnable(*behaviour.get());
                }
            }
        } else {
            // Deactivation stops coroutines whether or not OnEnable ever ran, while EnableChanged
            // does not stop them. They stop before OnDisable is called.
            coroutines_.StopAll(*behaviour.get());
            CallOnDisable(*behaviour.get());
        }
    }
}

void World::RunStarts() {
    // Behaviours created by a Start are started in the same pass.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* behaviour = behaviours_[i];
        if (behaviour && behaviour->awoken_ && !behaviour->started_ &&
            behaviour->isActiveAndEnabled()) {
            behaviour->started_ = true;
            Guarded([&] { behaviour->Start(); });
        }
    }
}

void World::RunUpdates() {
    // The count is fixed up front, so behaviours added by an Update wait. Entries may turn null
    // during the pass, but the vector must not shrink: ProcessDestroyed and Reset compact it and
    // so must not be called from a callback.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i];
        if (behaviour && behaviour->started_ && behaviour->isActiveAndEnabled()) {
            Guarded([&] { behaviour->Update(); });
        }
    }
}

void World::RunLateUpdates() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i];
        // The state is tested again here, so a behaviour switched off since its Update gets no
        // LateUpdate.
        if (behaviour && behaviour->started_ && behaviour->isActiveAndEnabled()) {
            Guarded([&] { behaviour->LateUpdate(); });
        }
    }
}

void World::RunInvokes() {
    delayedCalls_.BeginPass(Time::time());
    while (const auto call = delayedCalls_.TakeNext()) {
        // Each call is guarded separately, so one that throws does not hold back the rest.
        Guarded(*call);
    }
}

void World::Destroy(Object* object) {
    if (object && object->IsAlive()) {
        // Only queued: the object stays alive and keeps getting its callbacks until
        // ProcessDestroyed. Queuing it twice is harmless, since DestroyImmediate skips an object
        // that is no longer alive.
        pendingDestroy_.push_back(object);
    }
}

void World::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) {
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyObject(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        assert(!dynamic_cast<Transform*>(component) &&
               "World::DestroyImmediate: a transform goes with its object");
        DestroyComponent(*component);
    }
}

// Runs after OnDisable and OnDestroy, so coroutines and delayed calls those callbacks started are
// dropped too. The slot is nulled to keep the indexes of a running pass valid.
void World::Forget(Behaviour& behaviour) {
    coroutines_.StopAll(behaviour);
    delayedCalls_.Cancel(behaviour);
    std::replace(behaviours_.begin(), behaviours_.end(), &behaviour,
                 static_cast<Behaviour*>(nullptr));
}

void World::DestroyChildren(GameObject& object) {
    // A callback may parent new children onto the object; they go too, so that none outlives
    // it. Children whose destruction is already under way finish it themselves.
    const auto& children = object.transform_->children();
    for (;;) {
        const auto next =
            std::find_if(children.begin(), children.end(),
                         [](const Transform* child) { return !child->gameObject().destroying_; });
        if (next == children.end()) {
            return;
        }
        DestroyObject((*next)->gameObject());
    }
}

void World::DestroyObject(GameObject& object) {
    // Once begun, a destruction is not begun again: a callback that destroys this object (or
    // its parent, which would reach it through its children) must not run its callbacks twice.
    if (object.destroying_) {
        return;
    }
    object.destroying_ = true;
    // Children first, each with all its components; the object is absent from then on.
    DestroyChildren(object);
    // Callbacks may add components; only the ones present now are taken down.
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& component : object.components_) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
            behaviours.push_back(behaviour);
        }
    }
    // Every OnDisable runs before the first OnDestroy, so a behaviour can still reach its enabled
    // or disabled siblings while it shuts down.
    for (const Ref<Behaviour>& behaviour : behaviours) {
        if (behaviour) {
            CallOnDisable(*behaviour.get());
        }
    }
    for (const Ref<Behaviour>& behaviour : behaviours) {
        // A behaviour that never had its Awake gets no OnDestroy either.
        if (behaviour && behaviour->awoken_) {
            Guarded([&] { behaviour->OnDestroy(); });
        }
    }
    // The callbacks above may have parented new children onto this object.
    DestroyChildren(object);
    // Walks the components themselves rather than the list collected earlier, so those added by a
    // callback are also forgotten and ended, though without an OnDestroy.
    for (const auto& component : object.components_) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
            Forget(*behaviour);
        }
        component->EndLife();
    }
    object.EndLife();
    // Unlinked from the parent, which may live on and must not keep a pointer to memory that will
    // be freed.
    if (Transform* parent = object.transform_->parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), object.transform_));
        object.transform_->parent_ = nullptr;
    }
    auto owned = std::find_if(objects_.begin(), objects_.end(),
                              [&object](const auto& entry) { return entry.get() == &object; });
    if (owned != objects_.end()) {
        // Ownership moves instead of ending, because a callback of this very object may be further
        // up the call stack. Erasing keeps the remaining objects in creation order.
        deadObjects_.push_back(std::move(*owned));
        objects_.erase(owned);
    }
}

// The same sequence as DestroyObject for a single component: callbacks, Forget, end of life, then
// parking until the memory is freed.
void World::DestroyComponent(Component& component) {
    GameObject& object = component.gameObject();
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        CallOnDisable(*behaviour);
        if (behaviour->awoken_) {
            Guarded([&] { behaviour->OnDestroy(); });
        }
        Forget(*behaviour);
    }
    component.EndLife();
    auto owned =
        std::find_if(object.components_.begin(), object.components_.end(),
                     [&component](const auto& entry) { return entry.get() == &component; });
    if (owned != object.components_.end()) {
        deadComponents_.push_back(std::move(*owned));
        object.components_.erase(owned);
    }
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->IsAlive()) {
        return;
    }
    if (object->transform().parent()) {
        Services::Console().Warning("DontDestroyOnLoad only works for root objects: " +
                                    object->name());
        return;
    }
    // DestroyRoots compares only a root's index with -1, so the mark keeps the whole tree below
    // the object.
    object->sceneIndex_ = -1;
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        // Inactive roots are included; only destroyed objects and children are left out.
        if (object->IsAlive() && !object->transform().parent()) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

GameObject* World::Find(std::string_view name) const {
    return FindActive([name](const GameObject& object) { return object.name() == name; });
}

GameObject* World::FindWithTag(std::string_view tag) const {
    return FindActive([tag](const GameObject& object) { return object.tag() == tag; });
}

void World::ProcessDestroyed() {
    // The queue is taken out first, so what a callback passes to Destroy lands in the emptied
    // queue and waits for the next call.
    const auto pending = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (const Ref<Object>& object : pending) {
        DestroyImmediate(object.get());
    }
    // The place where a frame's leftovers are dropped: [A, null, B] becomes [A, B], and dead
    // objects are freed. No pass or callback may be in progress.
    std::erase(behaviours_, nullptr);
    deadComponents_.clear();
    deadObjects_.clear();
}

void World::DestroyRoots(bool includeKept) {
    // An OnDestroy may create new roots; they go too, pass after pass, up to a bound so that
    // an OnDestroy that always creates another cannot hang the game.
    constexpr int maxPasses = 100;
    for (int pass = 0;; ++pass) {
        // Collected anew each pass to catch roots created by the last one. Passes 0 to 99 destroy;
        // if roots still remain at pass 100, the error is logged and they stay.
        std::vector<GameObject*> roots = RootObjects();
        std::erase_if(roots, [includeKept](const GameObject* root) {
            return !includeKept && root->sceneIndex_ == -1;
        });
        if (roots.empty()) {
            return;
        }
        if (pass == maxPasses) {
            Services::Console().Error(
                "OnDestroy keeps creating objects while the scene is torn down; " +
                std::to_string(roots.size()) + " remain after " + std::to_string(maxPasses) +
                " passes");
            return;
        }
        for (GameObject* root : roots) {
            // An earlier root's callback may already have destroyed this one. The pointer is still
            // valid, as dead objects are not freed here, and DestroyObject returns at its
            // destroying_ check.
            DestroyObject(*root);
        }
    }
}

void World::UnloadScene(int sceneIndex) {
    DestroyRoots(false);
    // Changed only after the teardown, so objects created by an OnDestroy still count as part of
    // the old scene.
    sceneIndex_ = sceneIndex;
}

void World::Reset() {
    // Comes first because its callbacks can still start coroutines, schedule calls or queue
    // objects; the clearing below then removes those as well. An open construction is dropped too,
    // so its EndConstruction must not follow.
    DestroyRoots(true);
    coroutines_.Clear();
    delayedCalls_.Clear();
    pendingDestroy_.clear();
    pendingConstruction_.clear();
    constructionDepth_ = 0;
    sceneIndex_ = 0;
    std::erase(behaviours_, nullptr);
    deadComponents_.clear();
    deadObjects_.clear();
}

void Destroy(Object* object) {
    World::Instance().Destroy(object);
}
void DestroyImmediate(Object* object) {
    World::Instance().DestroyImmediate(object);
}
void DontDestroyOnLoad(GameObject* object) {
    World::Instance().DontDestroyOnLoad(object);
}

}  // namespace engine
