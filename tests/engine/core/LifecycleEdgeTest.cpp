/*
 * Runs small object trees through destruction, re-parenting, activation and scene changes, and
 * compares the exact list of callbacks. The interference comes from scripted behaviours: a test
 * installs an action for a callback, and it runs right after that callback has logged itself.
 * Several groups are tables of cases that share one test body. Where setup logs lines of its own,
 * they are discarded with TakeCalls, so that an expected list holds only what the step under test
 * caused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineTestSupport.h"

// Callbacks that change the object tree while the engine is walking it: destruction that
// reaches back up the tree, children added to an object on its way out, re-parenting across
// inactive parents, activation turned back inside its own callbacks, objects made while a
// scene is torn down and delayed calls cancelled by other calls due in the same pass.

namespace engine {
namespace {

using Testing::EngineTest;
using Testing::Lines;
using Testing::Recorder;

class LifecycleEdge : public EngineTest {};

// A recorder that also acts in chosen callbacks, the way game code does.
class Scripted : public Recorder {
public:
    using Action = std::function<void(Scripted&)>;
    explicit Scripted(std::string tag) : Recorder(std::move(tag)) {}

    // Tests set these after AddComponent, which has already run Awake and OnEnable on an active
    // object, so an onEnable action first acts at the next activation.
    Action onEnable;
    Action onDisable;
    Action onDestroy;

protected:
    void OnEnable() override {
        // Logs first, so that lines caused by the action follow the callback's own line.
        Recorder::OnEnable();
        Run(onEnable);
    }
    void OnDisable() override {
        Recorder::OnDisable();
        Run(onDisable);
    }
    void OnDestroy() override {
        Recorder::OnDestroy();
        Run(onDestroy);
    }

private:
    void Run(const Action& action) {
        // An action that was not set is empty, and calling an empty std::function throws.
        if (action) {
            action(*this);
        }
    }
};

// Names each case of a table after its `name`.
struct CaseName {
    // Fits each table whose rows have a `name`. Google Test builds the test's name from the
    // result, so names must be unique within a table and contain no spaces.
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& row) const {
        return row.param.name;
    }
};

// Keeps the world's order, so an expected list checks the order of the roots as well as their
// presence.
std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (const GameObject* root : World::Instance().RootObjects()) {
        names.push_back(root->name());
    }
    return names;
}

// --- A child whose OnDestroy destroys its parent ---------------------------------------------

struct ParentKill {
    const char* name;
    bool destroyChild;  // the destruction starts at the child instead of the parent
    // Uses Destroy, carried out later by ProcessDestroyed, instead of DestroyImmediate.
    bool deferred;
};

class ChildDestroysItsParent : public EngineTest,
                               public ::testing::WithParamInterface<ParentKill> {};

TEST_P(ChildDestroysItsParent, EveryCallbackRunsOnceAndBothGo) {
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<Recorder>("parent");
    GameObject* child = GameObject::Create("child");
    child->transform().SetParent(&parent->transform());
    // Re-enters destruction. If it began at the parent, the parent is told to go again in the
    // middle of its own destruction; if it began at the child, the parent's destruction meets a
    // child already on its way out. The link to the parent must still be intact when OnDestroy
    // runs.
    child->AddComponent<Scripted>("child")->onDestroy = [](Scripted& self) {
        DestroyImmediate(&self.transform().parent()->gameObject());
    };
    // These read as null once their objects are destroyed, which the raw pointers cannot show.
    Ref<GameObject> parentRef = parent;
    Ref<GameObject> childRef = child;
    TakeCalls();

    GameObject* target = GetParam().destroyChild ? child : parent;
    if (GetParam().deferred) {
        Destroy(target);
    } else {
        DestroyImmediate(target);
    }
    // Carries out the deferred destruction without running a frame. After an immediate one it
    // shows that nothing is left to run a second time.
    World::Instance().ProcessDestroyed();

    // One list serves the three cases: wherever destruction starts, the child finishes both
    // callbacks before the parent's first, and none is repeated.
    EXPECT_EQ(TakeCalls(), (Lines{"child OnDisable", "child OnDestroy", "parent OnDisable",
                                  "parent OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(RootNames(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, ChildDestroysItsParent,
                         ::testing::Values(ParentKill{"ImmediateFromTheParent", false, false},
                                           ParentKill{"ImmediateFromTheChild", true, false},
                                           ParentKill{"DeferredFromTheParent", false, true}),
                         CaseName{});

// --- A child parented onto an object on its way out ----------------------------------------

struct LateChild {
    const char* name;
    // Points to the member that holds the action, so that one test body can hook either callback.
    Scripted::Action Scripted::*callback;
    Lines calls;
};

class ChildAddedWhileDestroyed : public EngineTest,
                                 public ::testing::WithParamInterface<LateChild> {};

TEST_P(ChildAddedWhileDestroyed, GoesWithItsParent) {
    GameObject* parent = GameObject::Create("parent");
    auto* script = parent->AddComponent<Scripted>("parent");
    Ref<GameObject> late;
    // The parent is set before the component is added, so the recorder wakes under an object
    // already being destroyed. Both lists expect its Awake and OnEnable to run all the same, and
    // therefore also a matching OnDisable and OnDestroy.
    script->*GetParam().callback = [&late](Scripted& self) {
        GameObject* object = GameObject::Create("late");
        object->transform().SetParent(&self.transform());
        object->AddComponent<Recorder>("late");
        late = object;
    };
    TakeCalls();

    DestroyImmediate(parent);
    // In both lists the late child ends after the parent's OnDestroy, whereas a child that was
    // there from the start goes before its parent.
    EXPECT_EQ(TakeCalls(), GetParam().calls);
    EXPECT_FALSE(late);
    Frame();  // frees the parent's memory: nothing may still point at it
    EXPECT_EQ(World::Instance().Find("late"), nullptr);
    EXPECT_EQ(RootNames(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, ChildAddedWhileDestroyed,
    ::testing::Values(LateChild{"InOnDisable",
                                &Scripted::onDisable,
                                {"parent OnDisable", "late Awake", "late OnEnable",
                                 "parent OnDestroy", "late OnDisable", "late OnDestroy"}},
                      LateChild{"InOnDestroy",
                                &Scripted::onDestroy,
                                {"parent OnDisable", "parent OnDestroy", "late Awake",
                                 "late OnEnable", "late OnDisable", "late OnDestroy"}}),
    CaseName{});

// --- Re-parenting across inactive parents ---------------------------------------------------

enum class Place { Root, ActiveParent, InactiveParent, OtherInactiveParent };

// `onMove` lists what SetParent itself causes and `nextFrame` what the following frame adds. The
// split shows that Awake and OnEnable happen within the move, while Start waits for a frame.
struct Move {
    const char* name;
    Place from;
    Place to;
    Lines onMove;
    Lines nextFrame;
};

class Reparenting : public EngineTest, public ::testing::WithParamInterface<Move> {
protected:
    Transform* At(Place place) {
        switch (place) {
            case Place::Root:
                // A null parent makes the child a root.
                return nullptr;
            case Place::ActiveParent:
                return &active_->transform();
            case Place::InactiveParent:
                return &inactive_->transform();
            case Place::OtherInactiveParent:
                return &otherInactive_->transform();
        }
        return nullptr;
    }

    void SetUp() override {
        EngineTest::SetUp();
        active_ = GameObject::Create("active");
        inactive_ = GameObject::Create("inactive", false);
        otherInactive_ = GameObject::Create("other inactive", false);
    }

private:
    GameObject* active_ = nullptr;
    GameObject* inactive_ = nullptr;
    GameObject* otherInactive_ = nullptr;
};

TEST_P(Reparenting, RunsTheActivationChangeItCauses) {
    GameObject* child = GameObject::Create("child");
    // Parented before the recorder is added, so that under an inactive parent the recorder has not
    // had its Awake when the move begins.
    child->transform().SetParent(At(GetParam().from));
    child->AddComponent<Recorder>("child");
    // Gets Start out of the way where the child is active, so that a Start in `nextFrame` can only
    // come from the move.
    Frame();
    TakeCalls();

    child->transform().SetParent(At(GetParam().to));
    EXPECT_EQ(TakeCalls(), GetParam().onMove);
    Frame();
    EXPECT_EQ(TakeCalls(), GetParam().nextFrame);
}

// What counts is whether the child is active before and after the move. From a root to an inactive
// parent gives just OnDisable, the opposite way gives the outstanding Awake and OnEnable, and a
// move that leaves the activity unchanged gives no callback at all.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, Reparenting,
    ::testing::Values(
        Move{"OutFromUnderAnInactiveParent",
             Place::InactiveParent,
             Place::Root,
             {"child Awake", "child OnEnable"},
             {"child Start", "child Update", "child LateUpdate"}},
        Move{"UnderAnInactiveParent", Place::Root, Place::InactiveParent, {"child OnDisable"}, {}},
        Move{"BetweenActivePlaces",
             Place::Root,
             Place::ActiveParent,
             {},
             {"child Update", "child LateUpdate"}},
        Move{"BetweenInactiveParents", Place::InactiveParent, Place::OtherInactiveParent, {}, {}}),
    CaseName{});

TEST_F(LifecycleEdge, AChildMovedUnderAnInactiveParentWakesWithIt) {
    GameObject* parent = GameObject::Create("parent", false);
    GameObject* child = GameObject::Create("child");
    child->AddComponent<Recorder>("child");
    Frame();
    TakeCalls();

    // The child's own active flag stays on; only the parent holds it back, so activating the
    // parent is enough to wake it.
    child->transform().SetParent(&parent->transform());
    parent->SetActive(true);
    Frame();
    // No second Awake or Start: both ran before the lines were discarded, and each happens once
    // per behaviour.
    EXPECT_EQ(TakeCalls(),
              (Lines{"child OnDisable", "child OnEnable", "child Update", "child LateUpdate"}));
}

// --- An activation change turned back by one of its own callbacks ---------------------------

struct TurnBack {
    const char* name;
    // The state before the change, and also the one the callback restores.
    bool startActive;
    Scripted::Action Scripted::*callback;
    Lines onChange;
    Lines nextFrame;
};

class ActivationTurnedBack : public EngineTest, public ::testing::WithParamInterface<TurnBack> {};

TEST_P(ActivationTurnedBack, TheRemainingBehavioursKeepTheirState) {
    const bool startActive = GetParam().startActive;
    GameObject* object = GameObject::Create("object", startActive);
    // `one` was added first, so its action runs before `two` has its turn. The nested SetActive
    // triggers the opposite callback, which has no action, so the nesting ends there.
    object->AddComponent<Scripted>("one")->*GetParam().callback = [startActive](Scripted& self) {
        self.gameObject().SetActive(startActive);
    };
    object->AddComponent<Recorder>("two");
    Frame();
    TakeCalls();

    // Take an object that starts active: this call disables `one`, whose action activates the
    // object again and so enables `one`. Back in the outer call, `two` must be left alone;
    // disabling it now would leave a disabled behaviour on an active object.
    object->SetActive(!startActive);
    EXPECT_EQ(TakeCalls(), GetParam().onChange);
    EXPECT_EQ(object->activeSelf(), startActive);
    Frame();
    EXPECT_EQ(TakeCalls(), GetParam().nextFrame);
}

// In the second case `two` has not had its Awake yet and gets none, because the object is inactive
// again before its turn.
INSTANTIATE_TEST_SUITE_P(Lifecycle, ActivationTurnedBack,
                         ::testing::Values(TurnBack{"AnOnDisableReactivates",
                                                    true,
                                                    &Scripted::onDisable,
                                                    {"one OnDisable", "one OnEnable"},
                                                    {"one Update", "two Update", "one LateUpdate",
                                                     "two LateUpdate"}},
                                           TurnBack{"AnOnEnableDeactivates",
                                                    false,
                                                    &Scripted::onEnable,
                                                    {"one Awake", "one OnEnable", "one OnDisable"},
                                                    {}}),
                         CaseName{});

// --- Objects made while a scene is torn down ------------------------------------------------

// Creates a root named `name` whose OnDestroy runs `then`.
GameObject* CreateDoomed(const std::string& name, Scripted::Action then) {
    GameObject* object = GameObject::Create(name);
    // Setting the action after AddComponent misses nothing, since OnDestroy comes only at the
    // object's end. An empty `then` is allowed and does nothing.
    object->AddComponent<Scripted>(name)->onDestroy = std::move(then);
    return object;
}

TEST_F(LifecycleEdge, ObjectsMadeWhileASceneUnloadsGoWithItUnlessKept) {
    // Unloading "old" destroys `doomed`, which makes `late`, which in turn makes `later` and
    // `kept`. Each round leaves new objects for the unload to find in another round, until only
    // the kept one remains.
    SceneManager::SetBuildList({{"old",
                                 [] {
                                     CreateDoomed("doomed", [](Scripted&) {
                                         CreateDoomed("late", [](Scripted&) {
                                             CreateDoomed("later", {});
                                             DontDestroyOnLoad(CreateDoomed("kept", [](Scripted&) {
                                                 GameObject::Create("made while resetting");
                                             }));
                                         });
                                     });
                                 }},
                                {"new", [] { GameObject::Create("fresh"); }}});
    SceneManager::LoadScene("old");
    Frame();
    SceneManager::LoadScene("new");
    Frame();
    EXPECT_EQ(RootNames(), (Lines{"kept", "fresh"}));
    // The kept object is the older root and so comes first; its index of -1 shows that it is not
    // counted to the new scene.
    EXPECT_EQ(World::Instance().RootObjects().front()->sceneIndex(), -1);

    // `kept` makes one more object from its OnDestroy, during the reset itself, and that one has
    // to go too.
    Engine::Instance().Reset(clock);
    EXPECT_EQ(RootNames(), Lines{}) << "a reset leaves nothing either";
}

// Each copy's OnDestroy makes another copy while `going` holds.
void CreateEndless(const std::shared_ptr<bool>& going) {
    CreateDoomed("endless", [going](Scripted&) {
        if (*going) {
            CreateEndless(going);
        }
    });
}

TEST_F(LifecycleEdge, AnUnloadThatNeverEmptiesStopsWithAnError) {
    auto going = std::make_shared<bool>(true);
    SceneManager::SetBuildList(
        {{"old", [going] { CreateEndless(going); }}, {"new", [] { GameObject::Create("fresh"); }}});
    SceneManager::LoadScene("old");
    Frame();
    SceneManager::LoadScene("new");
    // Each pass destroys one copy and finds one new copy in its place, so without a limit the
    // unload would not end. The error reports the 1 object left after 100 passes.
    Frame();
    EXPECT_EQ(logger->errors, (Lines{"OnDestroy keeps creating objects while the scene is torn "
                                     "down; 1 remain after 100 passes"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "new") << "the load itself goes on";
    *going = false;  // lets the fixture's reset end the chain
}

// --- Delayed calls cancelled by a call due in the same pass ---------------------------------

struct Cancel {
    const char* name;
    // Called from inside the first call, with the behaviour that owns the first two calls and the
    // one that owns the third.
    std::function<void(Behaviour& first, Behaviour& other)> inFirst;
    Lines ran;
};

class CancelWithinAPass : public EngineTest, public ::testing::WithParamInterface<Cancel> {};

TEST_P(CancelWithinAPass, ReachesTheCallsNotRunYet) {
    auto* owner = GameObject::Create("owner")->AddComponent<Behaviour>();
    auto* other = GameObject::Create("other")->AddComponent<Behaviour>();
    // The returned function copies the pointer to the name, a string literal, so it can run long
    // after this call.
    auto log = [](const char* name) { return [name] { Testing::Calls().push_back(name); }; };
    // Game time is 0 after this frame, so the three calls are due together at 0.5 and the step to
    // 0.6 runs them in one pass.
    Frame();
    owner->Invoke("first", 0.5f, [&] {
        Testing::Calls().push_back("first");
        GetParam().inFirst(*owner, *other);
    });
    owner->Invoke("second", 0.5f, log("second"));
    other->Invoke("third", 0.5f, log("third"));

    Frame(0.6);
    EXPECT_EQ(TakeCalls(), GetParam().ran);
    // Run or cancelled, neither call may remain pending.
    EXPECT_FALSE(owner->IsInvoking("second"));
    EXPECT_FALSE(other->IsInvoking("third"));
}

// CancelInvoke without a name covers the calls of its own behaviour only, so "third" still runs.
// It is called while "first", one of those calls, is running, and that must not upset the rest of
// the pass.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, CancelWithinAPass,
    ::testing::Values(
        Cancel{"NothingCancelled", [](Behaviour&, Behaviour&) {}, {"first", "second", "third"}},
        Cancel{"ByName",
               [](Behaviour& first, Behaviour&) { first.CancelInvoke("second"); },
               {"first", "third"}},
        Cancel{"AllOfTheOwner",
               [](Behaviour& first, Behaviour&) { first.CancelInvoke(); },
               {"first", "third"}},
        Cancel{"OfAnotherOwner",
               [](Behaviour&, Behaviour& other) { other.CancelInvoke("third"); },
               {"first", "second"}}),
    CaseName{});

}  // namespace
}  // namespace engine
