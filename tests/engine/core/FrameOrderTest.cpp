/*
 * Checks the order of the phases of one frame by having them note lines and comparing the full
 * list. A first frame starts the kept objects and its lines are discarded. Then hooks, a scene
 * load and a behaviour to destroy are put in place, so that the second frame has a line to show
 * for them. Lines with a frame number also tell whether they were noted before or after the
 * frame's time advanced.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineTestSupport.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

using Testing::EngineTest;
using Testing::Lines;
using Testing::Note;

std::string AtFrame(const std::string& line) {
    return line + " @" + std::to_string(Time::frameCount());
}

class Doomed : public Behaviour {
protected:
    void OnDestroy() override { Note("deferred destruction"); }
};

// Kept across the scene load: leaves a delayed call and a routine for the next frame, and
// destroys `doomed` from its Update.
class Keeper : public Behaviour {
public:
    Doomed* doomed = nullptr;

protected:
    void Start() override {
        // Start runs in frame 1 at game time 0, so this is due at 0.05 and runs in frame 2, where
        // game time is 0.1.
        Invoke("delayed", 0.05f, [] { Note("delayed call"); });
        StartCoroutine([]() -> Coroutine {
            // Resumes among the routines of frame 2, and then once more at the end of that same
            // frame.
            co_yield nullptr;
            Note("routine");
            co_yield WaitForEndOfFrame{};
            Note("end of frame");
        }());
    }
    void Update() override {
        Note(AtFrame("keeper Update"));
        if (doomed) {
            // Only marks the behaviour: its OnDestroy comes after the end-of-frame routines.
            Destroy(doomed);
        }
    }
    void LateUpdate() override { Note("keeper LateUpdate"); }
};

// Built by the scene load.
class Newcomer : public Behaviour {
protected:
    void Awake() override { Note(AtFrame("newcomer Awake")); }
    void Start() override { Note(AtFrame("newcomer Start")); }
    void Update() override { Note("newcomer Update"); }
    void LateUpdate() override { Note("newcomer LateUpdate"); }
};

class FrameOrder : public EngineTest {};

TEST_F(FrameOrder, EveryPhaseRunsInItsPlace) {
    SceneManager::SetBuildList(
        {{"level", [] {
              Note(AtFrame(std::string("scene load, key ") +
                           (Input::GetKeyDown(KeyCode::Escape) ? "down" : "up")));
              GameObject::Create("newcomer")->AddComponent<Newcomer>();
          }}});
    GameObject* kept = GameObject::Create("keeper");
    // Without this the scene load would destroy the keeper before its Update in the frame under
    // test.
    DontDestroyOnLoad(kept);
    auto* keeper = kept->AddComponent<Keeper>();
    GameObject* condemned = GameObject::Create("doomed");
    DontDestroyOnLoad(condemned);
    Frame();
    // Drops what the keeper's Update and LateUpdate noted in frame 1.
    TakeCalls();

    Engine& engine = Engine::Instance();
    engine.hooks.pollEvents = [] {
        Note("platform events");
        Input::Push(InputEvent::KeyDown(KeyCode::Escape));
    };
    engine.hooks.dispatchPointerEvents = [] { Note("UI dispatch"); };
    engine.hooks.layout = [] { Note("layout"); };
    engine.hooks.render = [] { Note("render"); };
    // Set only after the first frame, because the next Update of the keeper destroys it; any
    // earlier and it would be gone before the frame under test.
    keeper->doomed = condemned->AddComponent<Doomed>();
    // Only asks for the load; the build function runs inside the next Frame().
    SceneManager::LoadScene("level");
    Frame();

    // Input comes before the scene load (the key is down for it), the time of the frame
    // after it (the build still sees the last frame's count).
    EXPECT_EQ(TakeCalls(), (Lines{
                               "platform events",
                               "scene load, key down @1",
                               "newcomer Awake @1",
                               "newcomer Start @2",
                               "UI dispatch",
                               "keeper Update @2",
                               "newcomer Update",
                               "delayed call",
                               "routine",
                               "keeper LateUpdate",
                               "newcomer LateUpdate",
                               "layout",
                               "render",
                               "end of frame",
                               "deferred destruction",
                           }));
}

}  // namespace
}  // namespace engine
