/*
 * Checks when coroutines started by a behaviour resume, and how tasks pass results and failures to
 * whatever awaits them. The coroutine tests drive frames by hand on a manual clock and compare the
 * noted steps. Their main fixture has already run frame 1 when a test body starts, so the first
 * frame such a body asks for is frame 2. The task tests use no engine and no frames: completing a
 * source resumes its waiter inside that same call.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using Testing::EngineTest;
using Testing::Lines;

class Routines : public Behaviour {};

// Stamps the line with the current frame number, so that one list checks order and timing
// together.
void Note(const std::string& line) {
    Testing::Calls().push_back(line + " @" + std::to_string(Time::frameCount()));
}

class Coroutines : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = GameObject::Create("owner");
        owner = object->AddComponent<Routines>();
        // Frame 1 passes before a routine exists, so a routine started in a test begins between
        // frames and is first resumed in frame 2.
        Frame();
    }
    GameObject* object = nullptr;
    Routines* owner = nullptr;
};

TEST_F(Coroutines, EachWaitEndsAtItsPointInALaterFrame) {
    // The body runs in this statement up to its first co_yield, hence "started" in frame 1. The
    // lambda must capture nothing: a coroutine reads captures through the lambda object, here a
    // temporary that is gone before the first resumption.
    owner->StartCoroutine([]() -> Coroutine {
        Note("started");
        co_yield nullptr;
        Note("next frame");
        co_yield WaitForSeconds{0.25f};
        Note("after game seconds");
        co_yield WaitForSecondsRealtime{0.25f};
        Note("after real seconds");
        co_yield WaitForEndOfFrame{};
        Note("end of frame");
    }());
    for (int i = 0; i < 7; ++i) {
        Frame(0.1);
    }
    // Frame 1 ran in set-up; real time is 0.1 s ahead of game time, whose first frame has
    // no length: 0.25 s of game time from 0.1 end at 0.4 (frame 5), 0.25 s of real time
    // from 0.5 at 0.8 (frame 8).
    EXPECT_EQ(TakeCalls(), (Lines{"started @1", "next frame @2", "after game seconds @5",
                                  "after real seconds @8", "end of frame @8"}));
}

TEST_F(Coroutines, AnEndOfFrameLoopRunsExactlyOncePerFrame) {
    owner->StartCoroutine([]() -> Coroutine {
        for (;;) {
            // Waiting again right after a pass must not be served at the same end of frame, or
            // this loop would never let the frame finish.
            co_yield WaitForEndOfFrame{};
            Note("pass");
        }
    }());
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(TakeCalls(), (Lines{"pass @2", "pass @3", "pass @4"}));
}

TEST_F(Coroutines, ANestedRoutineRunsToItsEndBeforeItsParentGoesOn) {
    owner->StartCoroutine([]() -> Coroutine {
        Note("parent");
        // Yielding a routine starts the child at once, hence "child @1". The parent goes on in the
        // frame in which the child ends, not one later, so both last lines fall in frame 2.
        co_yield []() -> Coroutine {
            Note("child");
            co_yield nullptr;
            Note("child again");
        }();
        Note("parent again");
    }());
    Frame();
    EXPECT_EQ(TakeCalls(), (Lines{"parent @1", "child @1", "child again @2", "parent again @2"}));
}

class TimedWaits : public EngineTest {};

TEST_F(TimedWaits, EndOnTheFrameWhoseTimeEqualsTheDeadline) {
    // Frame lengths and waits that binary fractions hold exactly, so that a frame's time
    // equals the deadline. Each wait begins in frame 1, whose game time is 0 and whose real
    // time is one frame length.
    struct Case {
        const char* what;
        double frame;
        // A plain function pointer, to which only lambdas without captures convert.
        Coroutine (*routine)();
        std::int64_t resumedOn;
    };
    for (const Case& c : std::vector<Case>{
             {"game seconds", 0.25,
              []() -> Coroutine {
                  co_yield WaitForSeconds{0.5f};
                  Note("resumed");
              },
              3},
             {"game seconds, short frames", 0.125,
              []() -> Coroutine {
                  co_yield WaitForSeconds{0.375f};
                  Note("resumed");
              },
              4},
             {"real seconds", 0.25,
              []() -> Coroutine {
                  co_yield WaitForSecondsRealtime{0.75f};
                  Note("resumed");
              },
              4},
         }) {
        // Each case counts its frames from 1 again. The fixture's own member has to be replaced,
        // because Frame() advances that clock.
        clock = std::make_shared<ManualClock>();
        Engine::Instance().Reset(clock);
        auto* owner = GameObject::Create("owner")->AddComponent<Routines>();
        Frame(c.frame);
        // With frames of 0.25, game time is 0, 0.25 and 0.5 in frames 1 to 3, so a wait of 0.5
        // ends in frame 3. Real time is already 0.25 in frame 1, so a wait of 0.75 ends at 1.0, in
        // frame 4.
        owner->StartCoroutine(c.routine());
        for (int i = 0; i < 5; ++i) {
            Frame(c.frame);
        }
        EXPECT_EQ(TakeCalls(), Lines{"resumed @" + std::to_string(c.resumedOn)}) << c.what;
    }
}

TEST_F(Coroutines, StoppingOneByItsHandleLeavesItsOwnersOthersRunning) {
    // The name is a parameter because parameters are copied into the coroutine's own state and
    // last as long as it does.
    const auto ticking = [](const char* name) -> Coroutine {
        for (;;) {
            co_yield nullptr;
            Note(name);
        }
    };
    owner->StartCoroutine(ticking("first"));
    const CoroutineHandle second = owner->StartCoroutine(ticking("second"));
    owner->StartCoroutine(ticking("third"));
    // This one ends before StartCoroutine returns, so its handle names a routine that no longer
    // runs.
    const CoroutineHandle finished = owner->StartCoroutine([]() -> Coroutine { co_return; }());
    Frame();
    owner->StopCoroutine(second);
    // Stopping a routine twice, stopping a finished one and stopping an empty handle must leave
    // the other two running.
    owner->StopCoroutine(second);
    owner->StopCoroutine(finished);
    owner->StopCoroutine(CoroutineHandle{});
    Frame();
    EXPECT_EQ(TakeCalls(), (Lines{"first @2", "second @2", "third @2", "first @3", "third @3"}));
    EXPECT_EQ(World::Instance().coroutines().RunningCount(), 2u);
}

TEST_F(Coroutines, RoutinesStopWithTheirObject) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> end;
        std::size_t ticks;
    };
    for (const Case& c : std::vector<Case>{
             {"deactivated", [](GameObject& o) { o.SetActive(false); }, 1},
             {"destroyed at the end of the next frame", [](GameObject& o) { Destroy(&o); }, 2},
             {"destroyed at once", [](GameObject& o) { DestroyImmediate(&o); }, 1},
         }) {
        GameObject* host = GameObject::Create(c.what);
        auto* routines = host->AddComponent<Routines>();
        routines->StartCoroutine([]() -> Coroutine {
            for (;;) {
                co_yield nullptr;
                Note("tick");
            }
        }());
        Frame();
        // A deferred destruction takes effect at the end of the frame that follows, so that
        // routine ticks once more, 2 in all; the other two endings stop it here after 1.
        c.end(*host);
        Frame();
        Frame();
        EXPECT_EQ(TakeCalls().size(), c.ticks) << c.what;
        EXPECT_EQ(World::Instance().coroutines().RunningCount(), 0u) << c.what;
    }
    // A routine that finishes at once still gets a nonzero id; id 0 reports a refusal, as below.
    EXPECT_FALSE(owner->StartCoroutine([]() -> Coroutine { co_return; }()).id == 0);
    object->SetActive(false);
    EXPECT_EQ(owner->StartCoroutine([]() -> Coroutine { co_return; }()).id, 0u);
    EXPECT_EQ(logger->errors.size(), 1u) << "an inactive object cannot start routines";
}

// Runs up to the first co_await when called. It awaits in order, so a result for `second` alone
// would not resume it.
Task<int> AddLater(Task<int> first, Task<int> second) {
    const int a = co_await first;
    const int b = co_await second;
    co_return a + b;
}

TEST(Tasks, RunAtOnceAndResumeWhenWhatTheyAwaitCompletes) {
    TaskCompletionSource<int> first;
    TaskCompletionSource<int> second;
    Task<int> sum = AddLater(first.task(), second.task());
    EXPECT_FALSE(sum.IsCompleted());
    first.SetResult(2);
    EXPECT_FALSE(sum.IsCompleted());
    second.SetResult(3);
    ASSERT_TRUE(sum.IsCompleted()) << "completing the source resumed the task in that call";

    int seen = 0;
    // The awaited task is complete, so this coroutine runs to its end within the statement and
    // `seen` can be read right after.
    [](Task<int> task, int& into) -> Task<> { into = co_await task; }(sum, seen);
    EXPECT_EQ(seen, 5) << "awaiting a completed task goes on at once";
    // A source completes once: the Try form answers a second result with false, the plain form
    // throws.
    EXPECT_FALSE(first.TrySetResult(9));
    EXPECT_THROW(first.SetResult(9), std::logic_error);
}

TEST(Tasks, FailuresReachTheAwaiter) {
    TaskCompletionSource<> source;
    std::string caught;
    // The exception is rethrown at the co_await with its own type, so an ordinary catch receives
    // it, during the TrySetException call below.
    [](Task<> task, std::string& into) -> Task<> {
        try {
            co_await task;
        } catch (const std::runtime_error& error) {
            into = error.what();
        }
    }(source.task(), caught);
    source.TrySetException(std::make_exception_ptr(std::runtime_error("no luck")));
    EXPECT_EQ(caught, "no luck");
}

TEST(Tasks, AbandonedWaitsAreReleasedNotLeaked) {
    // Run under the leak checker: a routine waiting on a source that is dropped must be
    // destroyed with everything it holds.
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    {
        TaskCompletionSource<bool> source;
        // `held` moves into the coroutine's parameter, which leaves the suspended coroutine as the
        // only owner of the int. `watch` therefore expires exactly when the coroutine's state is
        // destroyed.
        [](Task<bool> task, std::shared_ptr<int> keep) -> Task<> {
            co_await task;
            *keep = 2;
        }(source.task(), std::move(held));
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace engine
