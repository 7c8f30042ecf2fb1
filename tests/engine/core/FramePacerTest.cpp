#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/FramePacer.h"

namespace engine {
namespace {

constexpr double kMs = 0.001;

// A frame loop on a manual clock: each frame does its work, then is paced. The pacer's
// sleep moves the clock by what it asked for, plus an oversleep.
class PacedLoop {
public:
    explicit PacedLoop(int refreshRate, double oversleep = 0)
        : pacer_(
              clock_,
              [this, oversleep](double seconds) {
                  slept.push_back(seconds);
                  clock_->Advance(seconds + oversleep);
              },
              refreshRate) {}

    // Runs `frames` frames of `work` seconds each; returns when each next frame began.
    std::vector<double> Run(int frames, double work) {
        std::vector<double> starts;
        for (int i = 0; i < frames; ++i) {
            clock_->Advance(work);
            pacer_.Pace();
            starts.push_back(clock_->Now());
        }
        return starts;
    }
    // One frame that draws for `work` seconds, then presents under vertical sync: the swap
    // returns at the display's next refresh, `late` seconds after it. Returns the refresh's
    // number.
    long VsyncFrame(double displayRate, double work, double late = 0) {
        clock_->Advance(work);
        const double period = 1.0 / displayRate;
        const double refresh = std::floor(clock_->Now() / period) + 1;
        clock_->Advance(refresh * period - clock_->Now() + late);
        pacer_.Pace();
        return std::lround(refresh);
    }

    std::vector<double> slept;

private:
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    FramePacer pacer_;
};

std::vector<double> Intervals(const std::vector<double>& starts) {
    std::vector<double> intervals;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        intervals.push_back(starts[i] - starts[i - 1]);
    }
    return intervals;
}

TEST(FramePacer, QuickFramesArePacedToTheDisplaysRefresh) {
    struct Case {
        int reported;
        double hertz;  // the rate the loop should keep, at most
    };
    for (const Case& c : {Case{60, 60}, Case{144, 144}, Case{0, 60}, Case{-1, 60}}) {
        PacedLoop loop(c.reported);
        for (const double interval : Intervals(loop.Run(30, 2 * kMs))) {
            EXPECT_LE(interval, 1.0 / c.hertz) << c.reported << " Hz reported";
            EXPECT_GT(interval, 1.0 / (c.hertz + 1)) << c.reported << " Hz reported";
        }
    }
}

TEST(FramePacer, KeepsTheCadenceWithoutHurryingAfterALateFrame) {
    // Oversleeping is made up by the next frame: the loop keeps its rate over many frames.
    PacedLoop oversleeping(60, 1 * kMs);
    PacedLoop exact(60);
    const std::vector<double> late = oversleeping.Run(61, 2 * kMs);
    const std::vector<double> onTime = exact.Run(61, 2 * kMs);
    // Sixty frames drift by the last oversleep only, not by sixty.
    EXPECT_NEAR(late.back() - late.front(), onTime.back() - onTime.front(), 1.5 * kMs);

    // A frame longer than the period is not waited for, and the frames after it are not
    // shortened to catch up.
    PacedLoop loop(60);
    const double regular = Intervals(loop.Run(3, 2 * kMs)).back();
    loop.slept.clear();
    loop.Run(1, 50 * kMs);
    EXPECT_TRUE(loop.slept.empty());
    const std::vector<double> after = Intervals(loop.Run(4, 2 * kMs));
    for (const double interval : after) {
        EXPECT_NEAR(interval, regular, 1e-9);
    }
}

TEST(FramePacer, UnderVerticalSyncAddsNoWaitAndMissesNoRefresh) {
    // Displays whose real rate rounds to the 60 Hz they report, a little slower or faster.
    for (const double displayRate : {60.0, 59.94, 60.4}) {
        PacedLoop loop(60);
        long previous = loop.VsyncFrame(displayRate, 1 * kMs);
        const auto run = [&](int frames, double late = 0) {
            for (int i = 0; i < frames; ++i) {
                const long refresh = loop.VsyncFrame(displayRate, 4 * kMs, i == 0 ? late : 0);
                EXPECT_EQ(refresh, previous + 1) << displayRate << " Hz: a refresh was missed";
                previous = refresh;
            }
        };
        run(600);
        EXPECT_TRUE(loop.slept.empty()) << displayRate << " Hz";

        // A swap that returns late makes the pacer wait less than that lateness, for a
        // while only, and never past the next refresh.
        run(600, 3 * kMs);
        for (const double seconds : loop.slept) {
            EXPECT_LT(seconds, 3 * kMs) << displayRate << " Hz";
        }
        loop.slept.clear();
        run(60);
        EXPECT_TRUE(loop.slept.empty()) << displayRate << " Hz: the waits died out";
    }
}

}  // namespace
}  // namespace engine
