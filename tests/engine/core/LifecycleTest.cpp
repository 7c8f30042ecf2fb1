/*
 * Checks the order and timing of behaviour callbacks by letting recording components append lines
 * to a shared call list and comparing that list with the expected text. A test builds objects
 * directly, through a scene's build function or from a prefab, runs frames by hand, and then takes
 * the list, which also empties it for the next step. Loading a scene and destroying an object are
 * requests that a later frame carries out, so the tests check both before and after running one.
 * Timed calls, tag and component lookups, messages and logged errors are checked in the same way.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace engine {
namespace {

using Testing::EngineTest;
using Testing::Lines;
using Testing::Recorder;

class Lifecycle : public EngineTest {};

// Awake and OnEnable run as a pair for each component, in the order the components were added,
// before the first Start. Start, Update and LateUpdate are then separate passes over all of them,
// so b2 has woken before a starts. LoadScene itself runs nothing; the build and all fifteen calls
// happen inside the one Frame.
TEST_F(Lifecycle, ASceneLoadRunsEveryAwakeAndOnEnableBeforeAnyStart) {
    SceneManager::SetBuildList({{"first", [] {
                                     GameObject::Create("a")->AddComponent<Recorder>("a");
                                     GameObject* b = GameObject::Create("b");
                                     b->AddComponent<Recorder>("b1");
                                     b->AddComponent<Recorder>("b2");
                                 }}});
    SceneManager::LoadScene(0);
    Frame();
    EXPECT_EQ(TakeCalls(),
              (Lines{"a Awake", "a OnEnable", "b1 Awake", "b1 OnEnable", "b2 Awake", "b2 OnEnable",
                     "a Start", "b1 Start", "b2 Start", "a Update", "b1 Update", "b2 Update",
                     "a LateUpdate", "b1 LateUpdate", "b2 LateUpdate"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "first");
}

TEST_F(Lifecycle, InactiveObjectsWakeAtTheirFirstActivation) {
    GameObject* parent = GameObject::Create("parent", false);
    GameObject* child = GameObject::Create("child");
    // The child is active itself, so it is put under the inactive parent before it gets its
    // component. With the two steps swapped, the recorder would wake as soon as it was added.
    child->transform().SetParent(&parent->transform());
    child->AddComponent<Recorder>("child");
    Frame();
    EXPECT_EQ(TakeCalls(), Lines{});

    parent->SetActive(true);
    // Activation wakes the child inside SetActive, without waiting for a frame; Start and the
    // updates come with the next Frame.
    EXPECT_EQ(TakeCalls(), (Lines{"child Awake", "child OnEnable"}));
    Frame();
    EXPECT_EQ(TakeCalls(), (Lines{"child Start", "child Update", "child LateUpdate"}));

    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(TakeCalls(), (Lines{"child OnDisable", "child OnEnable"})) << "Awake runs once";
}

TEST_F(Lifecycle, AddingToAnActiveObjectWakesAtOnceAndStartsNextFrame) {
    GameObject* object = GameObject::Create("object");
    Frame();
    object->AddComponent<Recorder>("late");
    EXPECT_EQ(TakeCalls(), (Lines{"late Awake", "late OnEnable"}));
    auto* disabled = object->AddComponent<Recorder>("disabled");
    disabled->SetEnabled(false);
    // Drops the lines from adding and disabling the second recorder. It woke while still enabled,
    // so what it lacks from here on is Start and the updates.
    TakeCalls();
    Frame();
    EXPECT_EQ(TakeCalls(), (Lines{"late Start", "late Update", "late LateUpdate"}));
    disabled->SetEnabled(true);
    Frame();
    // OnEnable comes from SetEnabled itself, before the frame. The Start held back while the
    // component was disabled then runs ahead of all updates in that frame, and the updates keep
    // the order of adding, so late still comes before disabled.
    EXPECT_EQ(TakeCalls(), (Lines{"disabled OnEnable", "disabled Start", "late Update",
                                  "disabled Update", "late LateUpdate", "disabled LateUpdate"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndImmediateDoesNot) {
    GameObject* deferred = GameObject::Create("deferred");
    auto* recorder = deferred->AddComponent<Recorder>("deferred");
    GameObject* immediate = GameObject::Create("immediate");
    immediate->AddComponent<Recorder>("immediate");
    Ref<GameObject> deferredRef = deferred;
    Ref<Recorder> recorderRef = recorder;
    Ref<GameObject> immediateRef = immediate;
    // Runs the first callbacks and throws them away, so that the lists below hold just what
    // follows the two destroy calls.
    Frame();
    TakeCalls();

    Destroy(deferred);
    EXPECT_TRUE(deferredRef) << "still there until the end of the frame";
    DestroyImmediate(immediate);
    EXPECT_FALSE(immediateRef);
    // Both callbacks have run by the time DestroyImmediate returns, OnDisable first.
    EXPECT_EQ(TakeCalls(), (Lines{"immediate OnDisable", "immediate OnDestroy"}));
    Frame();
    // The deferred object still takes part in the whole frame: it gets Update and LateUpdate, and
    // is torn down after them.
    EXPECT_EQ(TakeCalls(), (Lines{"deferred Update", "deferred LateUpdate", "deferred OnDisable",
                                  "deferred OnDestroy"}));
    // The raw pointers deferred and recorder must not be followed after that frame. The Refs
    // notice the destruction, and the one to the component empties together with its object.
    EXPECT_FALSE(deferredRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(recorderRef.get(), nullptr);
    EXPECT_EQ(World::Instance().Find("deferred"), nullptr);
}

// Destroys its own object when it wakes, as a duplicate of a kept object does.
class SelfDestroyer : public Behaviour {
protected:
    // The line is recorded first, because DestroyImmediate ends the object this component belongs
    // to; nothing here uses the component after that call.
    void Awake() override {
        Testing::Calls().push_back("destroyer Awake");
        DestroyImmediate(&gameObject());
    }
};

// The destroyer is added before the sibling, so it wakes first and takes the sibling along before
// its turn. A component that never woke gets no OnDisable or OnDestroy either, so the sibling
// leaves no line at all, while the other object goes through its callbacks as usual.
TEST_F(Lifecycle, DestroyingAnObjectInAnAwakeCancelsItsOtherCallbacks) {
    SceneManager::SetBuildList({{"scene", [] {
                                     GameObject* copy = GameObject::Create("copy");
                                     copy->AddComponent<SelfDestroyer>();
                                     // This needs waking to wait until the build function has
                                     // returned. If the destroyer woke as it was added, copy would
                                     // be gone before this line used it.
                                     copy->AddComponent<Recorder>("sibling");
                                     GameObject::Create("other")->AddComponent<Recorder>("other");
                                 }}});
    SceneManager::LoadScene(0);
    Frame();
    EXPECT_EQ(TakeCalls(), (Lines{"destroyer Awake", "other Awake", "other OnEnable", "other Start",
                                  "other Update", "other LateUpdate"}));
}

TEST_F(Lifecycle, ASceneLoadTakesEffectNextFrameAndKeepsKeptObjects) {
    int firstBuilds = 0;
    int secondBuilds = 0;
    int thirdBuilds = 0;
    SceneManager::SetBuildList({
        {"first",
         [&] {
             ++firstBuilds;
             GameObject::Create("scene object");
         }},
        {"second", [&] { ++secondBuilds; }},
        {"third", [&] { ++thirdBuilds; }},
    });
    SceneManager::LoadScene(0);
    Frame();
    GameObject* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    // Held as a Ref rather than a raw pointer, so that its loss with the first scene can be tested
    // after the load.
    Ref<GameObject> sceneObject = World::Instance().Find("scene object");
    ASSERT_TRUE(sceneObject);

    // Two requests in one frame, one by name and one by index. The second replaces the first, so
    // the scene named second is never built and the counts end at 1, 0, 1.
    SceneManager::LoadScene("second");
    SceneManager::LoadScene(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "first") << "nothing changes in this frame";
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "third") << "the last request wins";
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 2);
    EXPECT_EQ((std::vector<int>{firstBuilds, secondBuilds, thirdBuilds}),
              (std::vector<int>{1, 0, 1}));
    EXPECT_FALSE(sceneObject);
    // The kept object is the same instance after the load, not a new one of the same name.
    EXPECT_EQ(World::Instance().Find("kept"), kept);

    // A name that is not in the list and an index beyond its three entries each log one error at
    // the call, with no frame in between. The total of 2 also shows that the valid loads above
    // logged none.
    SceneManager::LoadScene("missing");
    SceneManager::LoadScene(7);
    EXPECT_EQ(logger->errors.size(), 2u);
}

TEST_F(Lifecycle, ANewBuildListDropsALoadAskedAgainstTheOldOneAndABuildMayReplaceIt) {
    int builds = 0;
    SceneManager::SetBuildList({{"a", [&] { ++builds; }}, {"b", [&] { ++builds; }}});
    // Index 1 means b in this list, but the next list has one entry, so the pending request must
    // go with the list it was made against. No scene is built and none becomes active.
    SceneManager::LoadScene(1);
    SceneManager::SetBuildList({{"a", [&] { ++builds; }}});
    Frame();
    EXPECT_EQ(builds, 0);
    EXPECT_FALSE(SceneManager::GetActiveScene().IsValid());

    // The build running is the one that replaces the list it came from.
    SceneManager::SetBuildList({{"replacing", [&] {
                                     // Replaces the list that holds the function now running. The
                                     // function must stay alive until it returns, and the object
                                     // created on the next line shows that the rest of it still
                                     // runs.
                                     SceneManager::SetBuildList({{"other", [] {}}});
                                     GameObject::Create("built after the change");
                                 }}});
    SceneManager::LoadScene(0);
    Frame();
    // The active scene keeps the name it was loaded under, although the current list contains just
    // other.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "replacing");
    EXPECT_NE(World::Instance().Find("built after the change"), nullptr);
}

// The tree is root, hidden, leaf in one line, with hidden inactive. The leaf is active itself but
// inactive in the hierarchy.
TEST_F(Lifecycle, LookupsFindComponentsByTypeInChildrenAndParents) {
    GameObject* root = GameObject::Create("root");
    GameObject* hidden = GameObject::Create("hidden", false);
    hidden->transform().SetParent(&root->transform());
    auto* inHidden = hidden->AddComponent<Recorder>("in hidden");
    GameObject* leaf = GameObject::Create("leaf");
    leaf->transform().SetParent(&hidden->transform());
    auto* inLeaf = leaf->AddComponent<Recorder>("in leaf");

    // By default the search passes over inactive branches, so neither recorder is found. Passing
    // true includes them, the parent's component ahead of the child's.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true),
              (std::vector<Recorder*>{inHidden, inLeaf}));
    // The upward search begins at the object itself, so the leaf's own recorder is found before
    // the one on hidden, even though the leaf is inactive in its hierarchy.
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), inLeaf);
    EXPECT_EQ(leaf->GetComponentInParent<Behaviour>(), inLeaf) << "by base class";
    EXPECT_EQ(root->GetComponent<Transform>(), &root->transform());
    EXPECT_EQ(leaf->transform().GetSiblingIndex(), 0);
}

// Four objects carry the tag. The first is inactive itself and the second sits under an inactive
// parent, so the third is the first match; once it is destroyed, the fourth takes its place.
TEST_F(Lifecycle, ATagFindsTheFirstActiveObjectCarryingIt) {
    GameObject* hidden = GameObject::Create("hidden title", false);
    hidden->SetTag("MenuTitle");
    GameObject* parent = GameObject::Create("closed panel", false);
    GameObject* inClosed = GameObject::Create("title in a closed panel");
    inClosed->SetTag("MenuTitle");
    inClosed->transform().SetParent(&parent->transform());
    GameObject* shown = GameObject::Create("shown title");
    shown->SetTag("MenuTitle");
    GameObject::Create("later title")->SetTag("MenuTitle");

    EXPECT_EQ(World::Instance().FindWithTag("MenuTitle"), shown)
        << "objects inactive in their hierarchy are passed over";
    EXPECT_EQ(World::Instance().FindWithTag("menutitle"), nullptr) << "tags are exact";
    DestroyImmediate(shown);
    EXPECT_EQ(World::Instance().FindWithTag("MenuTitle")->name(), "later title");
    EXPECT_EQ(World::Instance().FindWithTag("Player"), nullptr);
}

class Counter : public Behaviour {
public:
    // Messages arrive as text, and a component picks out the ones it knows; any other message is
    // ignored without an error.
    void ReceiveMessage(std::string_view message) override {
        if (message == "Count") {
            ++count;
        }
    }
    int count = 0;
};

TEST_F(Lifecycle, MessagesReachEveryComponentThatHandlesThem) {
    GameObject* object = GameObject::Create("object");
    auto* first = object->AddComponent<Counter>();
    auto* second = object->AddComponent<Counter>();
    object->AddComponent<Recorder>("no handler");
    object->SendMessage("Count");
    object->SendMessage("Other");
    // Each counter adds one for Count and none for Other, 1 + 1 = 2. The recorder between them and
    // the end of the list has no handler and does not disturb the delivery.
    EXPECT_EQ(first->count + second->count, 2);
}

TEST_F(Lifecycle, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("update failed"); }
    };
    // The thrower is created first, so its Update fails before the other object's turn in the same
    // pass.
    GameObject::Create("thrower")->AddComponent<Thrower>();
    GameObject::Create("after")->AddComponent<Recorder>("after");
    Frame();
    EXPECT_EQ(logger->exceptions, Lines{"update failed"});
    // The five are Awake, OnEnable, Start, Update and LateUpdate.
    EXPECT_EQ(TakeCalls().size(), 5u) << "the other behaviour ran all its callbacks";
}

TEST_F(Lifecycle, InstantiatedTemplatesWakeWhenCompleteOrWhenFirstActivated) {
    const Prefab active("copy", [](GameObject& root) {
        root.AddComponent<Recorder>("root");
        GameObject* child = GameObject::Create("child");
        child->transform().SetParent(&root.transform());
        child->AddComponent<Recorder>("child");
        // Recorded as the template's last step. It comes first in the expected list because
        // nothing wakes until the whole copy is built, children included; the root then wakes
        // before its child.
        Testing::Calls().push_back("built");
    });
    GameObject* parent = GameObject::Create("parent");
    GameObject* copy = Instantiate(active, &parent->transform());
    EXPECT_EQ(&copy->transform().parent()->gameObject(), parent);
    EXPECT_EQ(TakeCalls(),
              (Lines{"built", "root Awake", "root OnEnable", "child Awake", "child OnEnable"}));

    Prefab inactive("sleeping", [](GameObject& root) { root.AddComponent<Recorder>("sleeping"); });
    // The flag belongs to the template, so the copy's root starts inactive and its recorder stays
    // asleep until SetActive wakes it at once.
    inactive.SetActive(false);
    GameObject* sleeping = Instantiate(inactive);
    EXPECT_EQ(TakeCalls(), Lines{});
    sleeping->SetActive(true);
    EXPECT_EQ(TakeCalls(), (Lines{"sleeping Awake", "sleeping OnEnable"}));
}

TEST_F(Lifecycle, DelayedCallsByNameRunWhenDueAndCanBeCancelled) {
    auto* owner = GameObject::Create("owner")->AddComponent<Recorder>("owner");
    // Gets the first callbacks out of the way before the delays begin to count.
    Frame();
    TakeCalls();
    owner->Invoke("Win", 1.0f, [] { Testing::Calls().push_back("win"); });
    owner->Invoke("Other", 0.5f, [] { Testing::Calls().push_back("other"); });
    EXPECT_TRUE(owner->IsInvoking("Win"));
    // Due at 0.5, this call would have run in the 0.6 frame below if it had not been cancelled.
    owner->CancelInvoke("Other");
    EXPECT_FALSE(owner->IsInvoking("Other"));
    Frame(0.6);
    Frame(0.3);
    // After 0.6 + 0.3 = 0.9 the call due at 1.0 has not run. This looks at the last line without
    // taking the list, so the final check sees all three frames.
    EXPECT_EQ(Testing::Calls().back(), "owner LateUpdate");
    // Brings the time to 1.1, past the delay. The call runs between Update and LateUpdate of that
    // frame, and once it has run its name no longer counts as pending.
    Frame(0.2);
    EXPECT_EQ(TakeCalls(), (Lines{"owner Update", "owner LateUpdate", "owner Update",
                                  "owner LateUpdate", "owner Update", "win", "owner LateUpdate"}));
    EXPECT_FALSE(owner->IsInvoking("Win"));
}

}  // namespace
}  // namespace engine
