/*
 * Checks Angle, RotateTowards and AngleAxis, all of which take or give degrees. Turns about z let
 * the expected rotations be read as plain angles. The stepping test measures its results with
 * Angle, which the first test checks by itself.
 */
#include "engine/math/Quaternions.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Vector3 kZ{0, 0, 1};
constexpr float kDegrees = 1e-3f;

Quaternion AboutZ(float degrees) {
    return AngleAxis(degrees, kZ);
}

TEST(Quaternions, AngleIsTheShorterTurnBetweenTwoRotations) {
    struct Case {
        const char* name;
        Quaternion a, b;
        float degrees;
    };
    const Quaternion tilted = AngleAxis(30, {1, 1, 0});
    for (const Case& c : {
             Case{"a quarter turn", AboutZ(0), AboutZ(90), 90},
             Case{"a half turn", AboutZ(0), AboutZ(180), 180},
             Case{"three quarters the other way", AboutZ(0), AboutZ(270), 90},
             Case{"across the wrap", AboutZ(350), AboutZ(10), 20},
             Case{"q and -q", tilted, -tilted, 0},
             Case{"0.2 degrees is measured", AboutZ(0), AboutZ(0.2f), 0.2f},
             Case{"0.15 degrees counts as equal", AboutZ(0), AboutZ(0.15f), 0},
             Case{"about another axis", AngleAxis(40, {1, 0, 0}), AngleAxis(-20, {1, 0, 0}), 60},
         }) {
        EXPECT_NEAR(Angle(c.a, c.b), c.degrees, 2e-2f) << c.name;
        // The angle has no direction, so swapping the rotations must not change it.
        EXPECT_NEAR(Angle(c.b, c.a), c.degrees, 2e-2f) << c.name << ", swapped";
    }
    EXPECT_EQ(Angle(AboutZ(0), AboutZ(0.15f)), 0.0f) << "exactly zero below the threshold";
    // The dot product is the cosine of half the angle: cos(90°) = 0 for a half turn. For q and -q
    // it is -1 although the rotation is the same, so Angle has to disregard its sign.
    EXPECT_NEAR(Dot(AboutZ(0), AboutZ(180)), 0, 1e-6f);
    EXPECT_NEAR(Dot(tilted, -tilted), -1, 1e-6f);
}

TEST(Quaternions, RotateTowardsTurnsAtMostTheStepAlongTheShortestArc) {
    struct Case {
        const char* name;
        Quaternion from, to;
        float maxDegrees;
        Quaternion expected;
    };
    for (const Case& c : {
             Case{"a step of a quarter turn", AboutZ(0), AboutZ(90), 30, AboutZ(30)},
             Case{"a step past the target stops on it", AboutZ(0), AboutZ(90), 200, AboutZ(90)},
             Case{"the exact remainder", AboutZ(60), AboutZ(90), 30, AboutZ(90)},
             Case{"through zero, not round the back", AboutZ(10), AboutZ(350), 5, AboutZ(5)},
             Case{"the target given as -q", AboutZ(0), -AboutZ(90), 30, AboutZ(30)},
             Case{"the start given as -q", -AboutZ(0), AboutZ(90), 30, AboutZ(30)},
             Case{"a zero step stays", AboutZ(0), AboutZ(90), 0, AboutZ(0)},
             Case{"a negative step stays", AboutZ(0), AboutZ(90), -10, AboutZ(0)},
             Case{"already there", AboutZ(45), AboutZ(45), 10, AboutZ(45)},
         }) {
        const Quaternion turned = RotateTowards(c.from, c.to, c.maxDegrees);
        // Measured as an angle and not by components, because a result of the opposite sign is the
        // same rotation.
        EXPECT_NEAR(Angle(turned, c.expected), 0, kDegrees) << c.name;
        EXPECT_NEAR(glm::length(turned), 1, 1e-6f) << c.name;
    }
    // A ring turning frame by frame reaches its target and stays there.
    Quaternion ring = AboutZ(-90);
    int frames = 0;
    // The limit of 200 ends the loop if the target is never reached.
    for (; Angle(ring, AboutZ(45)) > 0 && frames < 200; ++frames) {
        ring = RotateTowards(ring, AboutZ(45), 100.0f / 60);
    }
    // 135 / (100 / 60) = 81 steps; the tolerance of one allows for rounding near the target.
    EXPECT_NEAR(frames, 81, 1) << "135 degrees at 100 degrees a second, 60 frames a second";
    EXPECT_EQ(Angle(RotateTowards(ring, AboutZ(45), 100.0f / 60), ring), 0.0f);
}

TEST(Quaternions, AngleAxisTurnsAboutTheAxisWhateverItsLength) {
    const Vector3 x{1, 0, 0};
    // The axis has length 5, so the result is a pure turn only if it is normalised first. A
    // quarter turn about z takes x to y.
    const Vector3 turned = AngleAxis(90, {0, 0, 5}) * x;
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);
    const Quaternion none = AngleAxis(90, {0, 0, 0});
    // The constructor takes w first, so this is the identity.
    EXPECT_EQ(none, Quaternion(1, 0, 0, 0)) << "a zero axis gives no turn";
}

}  // namespace
}  // namespace engine
