/*
 * Checks the size of the board's figures against the camera distance, and the timing and
 * brightness of the pulse on a finished board. The BoardFlash under test remembers its current
 * wave between calls, so each call to Run goes on from the state the last one left, and the order
 * of the times matters. Besides the returned intensities, the tests read the wave's start and end
 * times to see whether a new wave began.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/views/board/BoardFlash.h"
#include "game/views/board/BoardNumberScale.h"

namespace {

TEST(BoardNumberScale, FiguresShrinkFromOneAndAHalfAt800ToOneAt1300) {
    const struct {
        float distance;
        // 1050 lies halfway from 800 to 1300, so the scale is 1.5 - 0.5 * 250 / 500 = 1.25; beyond
        // either end it is held.
        float scale;
    } cases[] = {{0, 1.5f}, {800, 1.5f}, {1050, 1.25f}, {1300, 1.0f}, {5000, 1.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(BoardNumberScale(c.distance), c.scale) << c.distance;
    }
}

// The flash on a clock stepped by hand from 0, with the last change of a spot at `lastReveal`.
class Flash : public ::testing::Test {
protected:
    // The intensity at each of `times`, in order.
    std::vector<float> Run(const std::vector<double>& times, float percent, double lastReveal) {
        std::vector<float> out;
        for (const double now : times) {
            out.push_back(flash.Intensity(now, percent, lastReveal));
        }
        return out;
    }

    BoardFlash flash;
};

TEST_F(Flash, NineteenOfTwentyShownNeverFlashesAndNeitherDoesABoardWithoutColours) {
    const float nineteenOfTwenty = 19.0f / 20.0f;
    // NaN compares false with every number, so it must not pass for a share above the threshold.
    const float noColours = std::numeric_limits<float>::quiet_NaN();
    for (const float percent : {nineteenOfTwenty, noColours}) {
        for (double now = 0; now < 60; now += 0.5) {
            ASSERT_EQ(flash.Intensity(now, percent, 0), 0.0f) << now;
        }
        // Still the initial 0: no wave was ever started, not even one seen at its dark bottom.
        EXPECT_EQ(flash.waveEndTime, 0.0);
    }
}

TEST_F(Flash, AShownBoardPulsesTenSecondsAfterItsLastChangeThenEveryFourAfterEachPulse) {
    // A wave lasts 1 / 0.3 s in single precision.
    const double length = 1.0f / 0.3f;
    EXPECT_EQ(Run({9.99}, 1.0f, 0), std::vector<float>{0.0f}) << "too soon";
    EXPECT_EQ(Run({10}, 1.0f, 0), std::vector<float>{0.0f}) << "starts at its bottom";
    EXPECT_EQ(flash.waveStartTime, 10.0);
    // Compared exactly, which works because the length above is divided in single precision before
    // it is widened.
    EXPECT_EQ(flash.waveEndTime, 10.0 + length);
    EXPECT_NEAR(Run({10 + length / 4}, 1.0f, 0)[0], 0.5f, 1e-5f);
    EXPECT_NEAR(Run({10 + length / 2}, 1.0f, 0)[0], 1.0f, 1e-6f) << "brightest halfway";
    EXPECT_EQ(Run({10 + length}, 1.0f, 0)[0], 0.0f) << "over";
    EXPECT_EQ(Run({10 + length + 3.99}, 1.0f, 0)[0], 0.0f) << "resting";
    // The intensity is 0 at a wave's start as well as at rest, so only the start time tells that
    // the next wave began.
    Run({10 + length + 4}, 1.0f, 0);
    EXPECT_EQ(flash.waveStartTime, 10 + length + 4) << "the next wave";
}

TEST_F(Flash, AChangeDuringAWaveLetsItEndAndHoldsTheNextTenSecondsFromTheChange) {
    const double length = 1.0f / 0.3f;
    Run({10}, 1.0f, 0);
    const double change = 11;
    EXPECT_GT(Run({12}, 1.0f, change)[0], 0.0f) << "the wave goes on";
    // The rest after the wave is over at about 17.33, but the change at 11 holds the next wave
    // back until 21.
    EXPECT_EQ(Run({10 + length + 4, change + 9.99}, 1.0f, change),
              (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(flash.waveStartTime, 10.0);
    Run({change + 10}, 1.0f, change);
    EXPECT_EQ(flash.waveStartTime, change + 10);
}

TEST_F(Flash, ExactlyTheThresholdStartsNoWave) {
    // Both times are well past the ten seconds, so the threshold alone holds the wave back: the
    // share must exceed 0.95.
    EXPECT_EQ(Run({20, 40}, 0.95f, 0), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(flash.waveEndTime, 0.0);
}

}  // namespace
