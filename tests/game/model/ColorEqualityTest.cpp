#include "game/model/ColorEquality.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::Color;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct ColorPair {
    const char* name;
    Color a;
    Color b;
    bool equal;
};

TEST(ColorEquality, ThresholdIsTheSinglePrecisionProductNotTheFloatNearestTenToTheMinusTen) {
    EXPECT_EQ(ColorEquality::kThreshold, 9.9999994e-11f);
    EXPECT_EQ(static_cast<double>(ColorEquality::kThreshold), 9.999999439624929e-11);
    EXPECT_LT(ColorEquality::kThreshold, 1e-10f);
}

TEST(ColorEquality, ComparesTheSquaredDifferencesSummedInOrder) {
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    const Color zero{0, 0, 0, 0};
    const ColorPair cases[] = {
        {"identical", grey, grey, true},
        {"5e-6 apart on blue", grey, {0.5f, 0.5f, 0.5f + 5e-6f, 1}, true},
        {"2e-5 apart on blue", grey, {0.5f, 0.5f, 0.50002f, 1}, false},
        {"2e-5 apart on alpha", grey, {0.5f, 0.5f, 0.5f, 1 - 2e-5f}, false},
        {"one step of 8-bit colour", grey, {0.5f + 1.0f / 255, 0.5f, 0.5f, 1}, false},
        {"transparent and opaque black", zero, {0, 0, 0, 1}, false},
        // 1e-5f squared is the threshold itself, which is not below it; a threshold of 1e-10f
        // would call these equal.
        {"exactly at the threshold", {1e-5f, 0, 0, 0}, zero, false},
        // Summed from alpha down, these land on the other side of the threshold; the second
        // also flips when summed in double precision.
        {"below only when red is summed first",
         {4.84269367007073e-06f, 4.30833233622252e-06f, 3.482051852188306e-06f,
          6.772141205146909e-06f},
         zero,
         true},
        {"at the threshold when red is summed first",
         {4.178655217401683e-06f, 3.3848891689558513e-06f, 2.0601814867404755e-06f,
          8.17539057607064e-06f},
         zero,
         false},
        {"NaN against a colour", {kNaN, 0.5f, 0.5f, 1}, grey, false},
        {"NaN against itself", {0.5f, 0.5f, 0.5f, kNaN}, {0.5f, 0.5f, 0.5f, kNaN}, false},
    };
    for (const ColorPair& pair : cases) {
        EXPECT_EQ(ColorEquality::AreEqual(pair.a, pair.b), pair.equal) << pair.name;
        EXPECT_EQ(ColorEquality::AreEqual(pair.b, pair.a), pair.equal) << pair.name << ", swapped";
    }
}

}  // namespace
