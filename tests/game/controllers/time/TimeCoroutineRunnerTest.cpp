/*
 * Follows the single runner object behind the waits through its life: made at the first wait that
 * needs it, kept across scene loads, and replaced once it is gone. The tests count root objects
 * named "CoroutineRunner" and hold the runner through an engine Ref, which turns false when the
 * runner is destroyed. What becomes of pending routines is read from their tasks and from the
 * lines they note.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "TimingTest.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace TimingTesting {
namespace {

engine::Task<> Delay(int milliseconds, std::string line) {
    return NoteAfter([milliseconds] { return TimeController::Delay(milliseconds); },
                     std::move(line));
}

TEST_F(TimingTest, OneKeptRunnerServesEveryWaitAcrossSceneLoads) {
    engine::SceneManager::SetBuildList({
        {"first", [] { engine::GameObject::Create("in first"); }},
        {"second", [] { engine::GameObject::Create("in second"); }},
    });
    engine::SceneManager::LoadScene(0);
    Frame(0.0);
    EXPECT_EQ(RunnerObjects(), 0u) << "nothing is made before the first wait";

    // Asked for after frame 2. Frames 3, 4 and 5 add 0.5, 0.25 and 0.25 s, so this wait reaches
    // its second in frame 5, while the 250 ms asked for after frame 3 are over in frame 4.
    Delay(1000, "pending across the load");
    NoteAfter(TimeController::WaitForEndOfFrame, "end of frame after the load");
    EXPECT_EQ(RunnerObjects(), 1u);
    const engine::Ref<TimeCoroutineRunner> runner = &TimeCoroutineRunner::Instance();
    EXPECT_EQ(runner->gameObject().name(), "CoroutineRunner");

    engine::SceneManager::LoadScene("second");
    Frame(0.5);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "second");
    EXPECT_TRUE(runner) << "the runner's object is kept across the load";
    EXPECT_TRUE(runner == &TimeCoroutineRunner::Instance());
    Delay(250, "asked after the load");
    EXPECT_EQ(RunnerObjects(), 1u);
    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(TakeCalls(), (Lines{"end of frame after the load @3", "asked after the load @4",
                                  "pending across the load @5"}));
}

// The cases build on each other: the replacement made in one is the runner that the next one ends.
// Destroying only the component leaves its named object in place, so that object and the new
// runner's make 2.
TEST_F(TimingTest, ARunnerThatIsGoneIsReplacedAndItsPendingWaitsAreReleased) {
    struct Case {
        const char* what;
        std::function<void(TimeCoroutineRunner&)> end;
        std::size_t
            runnerObjects;  // named "CoroutineRunner"; a runner destroyed alone leaves its object
    };
    for (const Case& c : std::vector<Case>{
             {"its object destroyed",
              [this](TimeCoroutineRunner& runner) {
                  engine::Destroy(&runner.gameObject());
                  // Destroying the object is given a frame to take effect before the reference is
                  // checked.
                  Frame(0.0);
              },
              1},
             {"the runner alone destroyed at once",
              [](TimeCoroutineRunner& runner) { engine::DestroyImmediate(&runner); }, 2},
             {"the engine reset",
              [this](TimeCoroutineRunner&) { engine::Engine::Instance().Reset(clock); }, 1},
         }) {
        // The wait function owns the only remaining strong pointer and lives in the suspended
        // routine, so the weak pointer expires just when that routine is freed.
        auto held = std::make_shared<int>(0);
        const std::weak_ptr<int> watch = held;
        const engine::Task<> orphan =
            NoteAfter([keep = std::move(held)] { return TimeController::Delay(1000); }, "orphan");
        const engine::Ref<TimeCoroutineRunner> gone = &TimeCoroutineRunner::Instance();
        c.end(*gone);
        ASSERT_FALSE(gone) << c.what;
        // Twice the requested delay, so a wait that had survived its runner would have completed
        // by now.
        Frame(2.0);
        EXPECT_FALSE(orphan.IsCompleted()) << c.what;
        EXPECT_TRUE(watch.expired()) << c.what << ": the awaiting routine is released";

        const engine::Task<> served = Delay(250, "served");
        EXPECT_TRUE(TimeCoroutineRunner::Instance().IsAlive()) << c.what;
        EXPECT_EQ(RunnerObjects(), c.runnerObjects) << c.what;
        Frame(0.25);
        EXPECT_TRUE(served.IsCompleted()) << c.what;
        TakeCalls();
    }
}

// Sharing the name and the component type is not enough to be adopted. The wait runs on a second
// object and still completes after the placed one is destroyed.
TEST_F(TimingTest, ARunnerAddedByOtherCodeIsNotUsed) {
    engine::GameObject* placed = engine::GameObject::Create("CoroutineRunner");
    const engine::Ref<TimeCoroutineRunner> byHand = placed->AddComponent<TimeCoroutineRunner>();
    const engine::Task<> wait = Delay(1000, "after");
    EXPECT_FALSE(byHand == &TimeCoroutineRunner::Instance());
    EXPECT_EQ(RunnerObjects(), 2u);
    engine::DestroyImmediate(placed);
    Frame(1.0);
    EXPECT_TRUE(wait.IsCompleted());
}

}  // namespace
}  // namespace TimingTesting
