/*
 * Checks what AnimationCurve::Evaluate returns for tables of curves, each with times and expected
 * values. ExpectSamples runs the tables; the tests cover times outside the keys and odd key lists,
 * then the linear and eased shapes, then tangents. A key is written as time, value, in tangent,
 * out tangent, and tangents left out act as flat.
 */
#include "engine/animation/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Sample {
    float time;
    float value;
};

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    std::vector<Sample> samples;
};

// Compares within a few float steps, so expected values must be exact results, not rounded ones.
void ExpectSamples(const std::vector<CurveCase>& cases) {
    for (const CurveCase& c : cases) {
        for (const Sample& sample : c.samples) {
            EXPECT_FLOAT_EQ(c.curve.Evaluate(sample.time), sample.value)
                << c.name << " at " << sample.time;
        }
    }
}

TEST(AnimationCurveTest, HoldsItsEndValuesOutsideTheKeysAndPassesThroughEveryKey) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Where two keys share a time, the later one gives the value at that time: 5 at 1, though
    // 0.999 still reads 0. The NaN case must return a real 3, since a float comparison with NaN
    // fails.
    ExpectSamples({
        {"no keys", AnimationCurve(), {{-1, 0}, {0, 0}, {5, 0}}},
        {"one key", AnimationCurve({{2, 7}}), {{-1, 7}, {2, 7}, {9, 7}}},
        {"clamped at both ends",
         AnimationCurve::EaseInOut(1, 10, 2, 20),
         {{-100, 10}, {0.999f, 10}, {1, 10}, {2, 20}, {2.001f, 20}, {100, 20}}},
        {"keys given out of order are sorted",
         AnimationCurve({{1, 1.2f}, {0.5f, 1}, {0, 0}}),
         {{0, 0}, {0.5f, 1}, {1, 1.2f}, {3, 1.2f}}},
        {"two keys at one time step there",
         AnimationCurve({{0, 0}, {1, 0}, {1, 5}, {2, 5}}, AnimationCurve::Interpolation::Linear),
         {{0.999f, 0}, {1, 5}, {1.5f, 5}}},
        {"a time that is not a number gives the first value",
         AnimationCurve::Linear(0, 3, 1, 4),
         {{nan, 3}}},
        {"constant", AnimationCurve::Constant(0, 1, 0.5f), {{-1, 0.5f}, {0.3f, 0.5f}, {2, 0.5f}}},
    });
}

TEST(AnimationCurveTest, LinearCurvesGoStraightAndEaseInOutFollowsSmoothstep) {
    // Linear at 1.5 between 1 and 3 is a quarter of the way to 8, so 2. The eased 0.625 is 0.15625
    // × 4.
    ExpectSamples({
        {"linear", AnimationCurve::Linear(1, 0, 3, 8), {{1.5f, 2}, {2, 4}, {2.5f, 6}}},
        {"linear ignores tangents",
         AnimationCurve({{0, 0, 0, 9}, {1, 1, 9, 0}}, AnimationCurve::Interpolation::Linear),
         {{0.25f, 0.25f}, {0.75f, 0.75f}}},
        // 3s² − 2s³ of the way: 0.15625 at a quarter, a half at the middle.
        {"ease in and out",
         AnimationCurve::EaseInOut(0, 0, 2, 4),
         {{0.5f, 0.625f}, {1, 2}, {1.5f, 3.375f}}},
        {"three keys ease through the middle one",
         AnimationCurve({{0, 0}, {0.25f, 1.2f}, {0.5f, 1}}),
         {{0.125f, 0.6f}, {0.25f, 1.2f}, {0.375f, 1.1f}}},
    });
}

TEST(AnimationCurveTest, TangentsAreSlopesInValueUnitsASecond) {
    // With span 2 and both slopes 4, the middle is 1/8 × 2 × 4 - 1/8 × 2 × 4 = 0.
    ExpectSamples({
        // Hermite weights at the middle of a segment: 1/8 × span × out, −1/8 × span × in.
        {"leaving with slope 4", AnimationCurve({{0, 0, 0, 4}, {1, 0}}), {{0.5f, 0.5f}}},
        {"arriving with slope 4", AnimationCurve({{0, 0}, {1, 0, 4, 0}}), {{0.5f, -0.5f}}},
        {"a longer segment bends further",
         AnimationCurve({{0, 0, 0, 4}, {2, 0, 4, 0}}),
         {{1, 0}, {0.5f, 0.75f}, {1.5f, -0.75f}}},
        {"a key's own in tangent does not shape the segment after it",
         AnimationCurve({{0, 0, 100, 0}, {1, 0, 0, 100}}),
         {{0.5f, 0}}},
        {"slopes matching the line give the line",
         AnimationCurve({{0, 0, 0, 2}, {1, 2, 2, 0}}),
         {{0.25f, 0.5f}, {0.5f, 1}}},
    });
    // The curve leaves a key at its out tangent.
    const AnimationCurve curve({{0, 1, 0, 3}, {1, 0}});
    const float step = 1e-3f;
    // The curve bends away at once, so the quotient is about 3 - 9 × 0.001 = 2.991, hence the
    // tolerance.
    EXPECT_NEAR((curve.Evaluate(step) - curve.Evaluate(0)) / step, 3, 0.02);
}

}  // namespace
}  // namespace engine
