/*
 * Runs the waits of TimeController on a clock moved by hand, from delays too short to wait for up
 * to full seconds and end-of-frame loops. Most waits go through NoteAfter, which starts at once
 * and writes a line with the frame number when its wait ends, so the record shows both whether and
 * when it ended. Set-up has already run frame 1, so a test's own first frame is number 2.
 * FrameCalling asks for a wait during a frame's updates; direct calls ask between frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <stop_token>
#include <vector>

#include "TimingTest.h"
#include "engine/core/Engine.h"

namespace TimingTesting {
namespace {

using engine::Testing::Recorder;

// Spans lose their fraction, so 0.4 ms becomes 0 and -1.5 ms becomes -1, leaving nothing to wait
// for. The routine runs to its end before NoteAfter returns, still in frame 1, even when the token
// is already cancelled.
TEST_F(TimingTest, WaitsShorterThanOneMillisecondEndInsideTheCall) {
    std::stop_source cancelled;
    cancelled.request_stop();
    struct Case {
        const char* what;
        std::function<engine::Task<>()> wait;
    };
    for (const Case& c : std::vector<Case>{
             {"0 ms", [] { return TimeController::Delay(0); }},
             {"-5 ms", [] { return TimeController::Delay(-5); }},
             {"a span of 0.4 ms", [] { return TimeController::Delay(TimeSpan{0.4}); }},
             {"a span of -1.5 ms", [] { return TimeController::Delay(TimeSpan{-1.5}); }},
             {"0 ms with a cancelled token",
              [&] { return TimeController::Delay(0, cancelled.get_token()); }},
             {"a span of 0 with a cancelled token",
              [&] { return TimeController::Delay(TimeSpan{0}, cancelled.get_token()); }},
         }) {
        const engine::Task<> routine = NoteAfter(c.wait, "after");
        EXPECT_TRUE(routine.IsCompleted()) << c.what;
        EXPECT_EQ(TakeCalls(), Lines{"after @1"}) << c.what;
        EXPECT_EQ(engine::World::Instance().coroutines().RunningCount(), 0u)
            << c.what << ": no routine is started";
    }
}

// Frame 2 asks for the delay and frame 3 ends it. The note must fall between the recorder's Update
// and LateUpdate, which fixes the point in a frame where finished delays resume.
TEST_F(TimingTest, ADelayOfOneMillisecondEndsAfterTheUpdatesOfALaterFrame) {
    engine::GameObject::Create("clock")->AddComponent<Recorder>("clock");
    TakeCalls();
    std::optional<engine::Task<>> routine;
    FrameCalling(0.25, [&] {
        routine = NoteAfter([] { return TimeController::Delay(1); }, "after");
        EXPECT_FALSE(routine->IsCompleted());
        // The rest of this frame is slow: the millisecond is over before the frame's waits
        // are checked, yet the delay must not end in the frame that asked for it.
        clock->Advance(0.25);
    });
    EXPECT_FALSE(routine->IsCompleted());
    Frame(0.0);
    EXPECT_TRUE(routine->IsCompleted());
    EXPECT_EQ(TakeCalls(), (Lines{"clock Start", "clock Update", "clock LateUpdate", "clock Update",
                                  "after @3", "clock LateUpdate"}));
}

struct LongDelay {
    const char* what;
    float timeScale;
    double workBeforeCall;  // real time spent in the calling frame's updates before the call
    std::vector<double> frames;
    std::size_t endsInFrame;  // 1 = the first frame after the calling one
};

void PrintTo(const LongDelay& c, std::ostream* out) {
    *out << c.what;
}

class LongDelays : public TimingTest, public ::testing::WithParamInterface<LongDelay> {};

// The wait counts real time from the call, not from the start of the calling frame. With 0.5 s of
// work before the call and frames of 0.75 and 0.25 s, 0.75 s have passed in the first frame and 1
// s in the second, so it ends in the second; counting from the frame's start would give 1.25 s and
// end it in the first.
TEST_P(LongDelays, OneSecondEndsInTheFirstFrameAtLeastOneRealSecondAfterTheCall) {
    const LongDelay& c = GetParam();
    engine::Time::SetTimeScale(c.timeScale);
    std::optional<engine::Task<>> routine;
    FrameCalling(0.0, [&] {
        clock->Advance(c.workBeforeCall);
        routine = NoteAfter([] { return TimeController::Delay(1000); }, "after");
    });
    // Stays 0 if the wait outlasts the listed frames, a value no case expects.
    std::size_t endedIn = 0;
    for (std::size_t i = 0; i < c.frames.size() && endedIn == 0; ++i) {
        Frame(c.frames[i]);
        endedIn = routine->IsCompleted() ? i + 1 : 0;
    }
    EXPECT_EQ(endedIn, c.endsInFrame);
}

// Steps such as 0.25 and 0.0625 are exact in binary, so their sums reach exactly 1 s and show that
// the limit itself ends the wait.
const LongDelay kLongDelays[] = {
    {"steady frames", 1, 0, {0.25, 0.25, 0.25, 0.25, 0.25}, 4},
    {"frames that do not divide the wait", 1, 0, {0.3, 0.3, 0.3, 0.3, 0.3}, 4},
    {"one slow frame", 1, 0, {0.875, 0.0625, 0.0625, 0.0625}, 3},
    {"a frame longer than the wait", 1, 0, {5.0}, 1},
    {"slow updates before the call", 1, 0.5, {0.75, 0.25, 0.25}, 2},
    {"game time paused", 0, 0, {0.5, 0.5, 0.5}, 2},
    {"game time running fast", 4, 0, {0.25, 0.25, 0.25, 0.25, 0.25}, 4},
};

INSTANTIATE_TEST_SUITE_P(Frames, LongDelays, ::testing::ValuesIn(kLongDelays),
                         [](const ::testing::TestParamInfo<LongDelay>& param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so a description may hold no punctuation.
                             std::string name = param.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// One source is stopped before the waits are asked for, the other while they are pending. Both
// kinds run their full second: 0.75 s in frame 2 ends none, and 0.25 s more ends them in frame 3.
TEST_F(TimingTest, CancellingATokenChangesNothing) {
    std::stop_source before;
    std::stop_source during;
    before.request_stop();
    const auto ms = [](std::stop_source& source) {
        return [&source] { return TimeController::Delay(1000, source.get_token()); };
    };
    const auto span = [](std::stop_source& source) {
        return [&source] { return TimeController::Delay(TimeSpan{1000.0}, source.get_token()); };
    };
    NoteAfter(ms(before), "ms, cancelled before");
    NoteAfter(span(before), "span, cancelled before");
    NoteAfter(ms(during), "ms, cancelled during");
    NoteAfter(span(during), "span, cancelled during");
    during.request_stop();
    Frame(0.75);
    EXPECT_TRUE(TakeCalls().empty());
    Frame(0.25);
    Lines ended = TakeCalls();
    // The order among waits that end in the same frame is not part of this check.
    std::sort(ended.begin(), ended.end());
    EXPECT_EQ(ended, (Lines{"ms, cancelled before @3", "ms, cancelled during @3",
                            "span, cancelled before @3", "span, cancelled during @3"}));
}

engine::Task<> PassesAtTheEndOfFrames(int passes) {
    for (int i = 0; i < passes; ++i) {
        co_await TimeController::WaitForEndOfFrame();
        Note("pass");
    }
}

// Asked for in frame 2, the three passes end frames 2, 3 and 4. Frame 5 only draws, which shows
// that the finished loop asks for nothing more.
TEST_F(TimingTest, AnEndOfFrameLoopRunsOnePassPerFrameAfterDrawing) {
    engine::Engine::Instance().hooks.render = [] { Note("drawn"); };
    std::optional<engine::Task<>> loop;
    // Asked for during the updates, the first wait ends at the end of that same frame; each
    // later one is asked for at the end-of-frame point and ends at the next frame's.
    FrameCalling(0.1, [&] { loop = PassesAtTheEndOfFrames(3); });
    Frame();
    Frame();
    Frame();
    EXPECT_TRUE(loop->IsCompleted());
    EXPECT_EQ(TakeCalls(), (Lines{"drawn @2", "pass @2", "drawn @3", "pass @3", "drawn @4",
                                  "pass @4", "drawn @5"}));
}

// 2147483647.9 and -2147483648.9 only lose their fraction to land on the limits, while 3e9 and the
// infinities are clamped to them. A duration in seconds is scaled first: 0.8000000249 s is
// 800.0000249 ms and gives 800.
TEST(TimeSpanToMilliseconds, TruncatesTowardZeroAndClampsToTheRangeOfInt) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    constexpr int kSmallest = std::numeric_limits<int>::min();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        TimeSpan span;
        int milliseconds;
    };
    for (const Case& c : std::vector<Case>{
             {TimeSpan{0.4}, 0},
             {TimeSpan{1.9}, 1},
             {TimeSpan{-1.5}, -1},
             {TimeSpan{-0.9}, 0},
             {std::chrono::duration<double>{0.8000000249}, 800},
             {std::chrono::seconds{2}, 2000},
             {TimeSpan{2147483647.9}, kLargest},
             {TimeSpan{3e9}, kLargest},
             {TimeSpan{kInfinity}, kLargest},
             {TimeSpan{-2147483648.9}, kSmallest},
             {TimeSpan{-3e9}, kSmallest},
             {TimeSpan{-kInfinity}, kSmallest},
         }) {
        EXPECT_EQ(TimeController::ToMilliseconds(c.span), c.milliseconds) << c.span.count();
    }
}

TEST_F(TimingTest, ASpanThatIsNotANumberIsReportedAndWaitsNothing) {
    const engine::Task<> routine =
        NoteAfter([] { return TimeController::Delay(TimeSpan{std::nan("")}); }, "after");
    EXPECT_TRUE(routine.IsCompleted());
    EXPECT_EQ(logger->errors,
              Lines{"TimeController.Delay: the time span is not a number; waiting 0 ms"});
}

}  // namespace
}  // namespace TimingTesting
