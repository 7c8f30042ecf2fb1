/*
 * These tests pin the arithmetic of the LED ring: how many LEDs each colour gets, at which angle
 * each LED sits, how far the ring turns to bring a colour to the offset, and the angle of a screen
 * point about a centre.
 */
#include "game/views/colorwheel/WheelGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(WheelGeometry, EveryColourGetsItsShareOfTheRing) {
    struct Case {
        int colors;
        int target;
        int perColor;
        int total;
    };
    // The share is the wanted number over the colours, rounded down: 24 / 5 gives 4, a ring of 20.
    // With 13 and 19 colours it is 2 instead, so the total may pass the wanted number.
    const std::vector<Case> cases{
        {0, 24, 0, 0},
        {1, 24, 24, 24},
        {5, 24, 4, 20},
        {7, 24, 3, 21},
        {12, 24, 2, 24},
        {13, 24, 2, 26},
        {19, 24, 2, 38},
        {20, 24, 1, 20},
        {25, 24, 1, 25},
        // A scene asking for fewer LEDs than it has colours still shows each colour once.
        {5, 3, 1, 5},
        {12, 0, 1, 12},
        {13, 3, 2, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colors << " colours, " << c.target << " wanted");
        const int perColor = WheelGeometry::LedsPerColor(c.colors, c.target);
        EXPECT_EQ(perColor, c.perColor);
        EXPECT_EQ(perColor * c.colors, c.total);
    }
}

// With four colours of six LEDs, colour 1 has its outer LEDs at 97.5 and 172.5 degrees. Their
// middle, 135, plus its turn of -45 gives the offset of 90. Turns are not wrapped, hence -225 for
// colour 3.
TEST(WheelGeometry, FourColoursAtAQuarterTurnSitWhereTheirSectorsMeetTheOffset) {
    const std::vector<float> angles{45, -45, -135, -225};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(WheelGeometry::ColorAngle(i, 4, 90), angles[static_cast<std::size_t>(i)])
            << "colour " << i;
        for (int k = 0; k < 6; ++k) {
            EXPECT_FLOAT_EQ(WheelGeometry::LedAngle(i, k, 4, 6),
                            7.5f + 90.0f * static_cast<float>(i) + 15.0f * static_cast<float>(k))
                << "colour " << i << " LED " << k;
        }
        // Turning the ring by its colour's angle brings the middle of the colour's LEDs to the
        // offset.
        const float middle =
            (WheelGeometry::LedAngle(i, 0, 4, 6) + WheelGeometry::LedAngle(i, 5, 4, 6)) / 2;
        EXPECT_FLOAT_EQ(middle + WheelGeometry::ColorAngle(i, 4, 90), 90) << "colour " << i;
    }
    // One LED a colour sits in its sector's middle.
    EXPECT_FLOAT_EQ(WheelGeometry::LedAngle(2, 0, 20, 1), 45);
    // A single colour's sector is the whole circle with its middle at 180.
    EXPECT_FLOAT_EQ(WheelGeometry::ColorAngle(0, 1, 0), -180);
}

TEST(WheelGeometry, ScreenAnglesRunCounterclockwiseFromTheRight) {
    struct Case {
        engine::Vector2 point;
        float degrees;
    };
    const engine::Vector2 centre{100, 50};
    const std::vector<Case> cases{
        {{150, 50}, 0}, {{100, 90}, 90}, {{60, 50}, 180}, {{100, 10}, -90}, {{130, 80}, 45},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(WheelGeometry::ScreenAngle(c.point, centre), c.degrees)
            << c.point.x << ", " << c.point.y;
    }
}

}  // namespace
