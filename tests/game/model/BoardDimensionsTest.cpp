/*
 * Pins down the conversion between spots (column in x, row in y) and world positions in both
 * directions. Rows count downward from the top edge while world y grows upward, so the row term is
 * subtracted. Neither direction clips to the board, and inputs without an int32 form have a fixed
 * result. Comparisons are exact, so even regrouping the float arithmetic can fail a case.
 */
#include "game/model/BoardDimensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using engine::Vector2;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The result expected when a coordinate has no int32 value; -2^31 is a power of two, so the float
// holds it exactly.
constexpr auto kNoSpot = static_cast<float>(std::numeric_limits<std::int32_t>::min());

// The extents are half sizes: {2, 1.5} with spots of 1 by 1 spans 4 columns and 3 rows.
BoardDimensions Dimensions(engine::Vector3 center, engine::Vector3 extents, Vector2 spotSize) {
    BoardDimensions dimensions;
    dimensions.BoardBounds = {center, extents};
    dimensions.SpotSize = spotSize;
    return dimensions;
}

// Four spots across and three down, one world unit each, centred on the origin.
const BoardDimensions kBoard = Dimensions({0, 0, 0}, {2, 1.5f, 0}, {1, 1});

struct Conversion {
    const char* name;
    BoardDimensions dimensions;
    Vector2 input;
    Vector2 expected;
};

// Results are compared exactly: they are single-precision figures that callers rely on.
void ExpectExactly(Vector2 actual, Vector2 expected, const char* name) {
    EXPECT_EQ(actual.x, expected.x) << name;
    EXPECT_EQ(actual.y, expected.y) << name;
}

// On kBoard the centre is x = -2 + 0.5 + column and y = 1.5 - 0.5 - row, so column 3, row 2 gives
// (1.5, -1).
TEST(BoardDimensions, GetPositionFromSpotGivesTheSpotCentreAfterRoundingHalvesToEven) {
    const Conversion cases[] = {
        {"top-left spot", kBoard, {0, 0}, {-1.5f, 1.0f}},
        {"column 3, row 2", kBoard, {3, 2}, {1.5f, -1.0f}},
        {"2.5 and 3.5 round to column 2 and row 4", kBoard, {2.5f, 3.5f}, {0.5f, -3.0f}},
        {"-0.5 rounds to 0", kBoard, {-0.5f, -0.5f}, {-1.5f, 1.0f}},
        {"1.5 rounds up to 2, 0.5 down to 0", kBoard, {1.5f, 0.5f}, {0.5f, 1.0f}},
        {"not clipped to the board", kBoard, {-1, 5}, {-2.5f, -4.0f}},
        // Summing the half spot first, or multiplying (column + 0.5), gives -2.1999998 and
        // 4.8500004 here.
        {"single-precision grouping",
         Dimensions({-7.3f, -1.3f, 0}, {8.5f, 7.6f, 0}, {1.6f, 0.1f}),
         {8, 14},
         {-2.2f, 4.85f}},
    };
    for (const Conversion& c : cases) {
        ExpectExactly(c.dimensions.GetPositionFromSpot(c.input), c.expected, c.name);
    }
}

// The distance from the left or top edge is divided by the spot size and floored. At x = -2.1 that
// is -0.1, hence column -1, where truncation would give 0. The bottom-right corner gives (4, 3),
// one past the last column and row, so callers must check the range themselves.
TEST(BoardDimensions, GetSpotFromPositionFloorsAndDoesNotClip) {
    const Conversion cases[] = {
        {"centre of the top-left spot", kBoard, {-1.5f, 1.0f}, {0, 0}},
        {"left of the board", kBoard, {-2.1f, 1.0f}, {-1, 0}},
        {"on the top edge", kBoard, {0.0f, 1.5f}, {2, 0}},
        {"on the bottom-right corner", kBoard, {2.0f, -1.5f}, {4, 3}},
        {"above the board", kBoard, {0.0f, 1.6f}, {2, -1}},
        // Subtracting the centre before adding the extents gives column 11 and row 15.
        {"single-precision grouping",
         Dimensions({-0.3f, -0.6f, 0}, {1.1f, 3.1f, 0}, {0.3f, 0.2f}),
         {2.2f, -0.7f},
         {12, 16}},
        {"a spot size of zero",
         Dimensions({0, 0, 0}, {2, 1.5f, 0}, {0, 0}),
         {0.5f, 0.5f},
         {kNoSpot, kNoSpot}},
        {"a NaN position", kBoard, {kNaN, 0.5f}, {kNoSpot, 1}},
        {"beyond the int32 range", kBoard, {3e9f, -3e9f}, {kNoSpot, kNoSpot}},
    };
    for (const Conversion& c : cases) {
        ExpectExactly(c.dimensions.GetSpotFromPosition(c.input), c.expected, c.name);
    }
}

// A centre lies half a spot from its edges, so flooring cannot slip into a neighbour here.
TEST(BoardDimensions, EverySpotCentreConvertsBackToItsSpot) {
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            const Vector2 spot(static_cast<float>(col), static_cast<float>(row));
            const Vector2 back = kBoard.GetSpotFromPosition(kBoard.GetPositionFromSpot(spot));
            EXPECT_EQ(back, spot) << "column " << col << ", row " << row;
        }
    }
}

// Both inputs become the lowest int32. That puts x far to the left, but y far up, because the row
// is subtracted.
TEST(BoardDimensions, SpotsWithoutAnInt32FormLieFarOffTheBoard) {
    const Vector2 position = kBoard.GetPositionFromSpot({kNaN, 3e9f});
    EXPECT_LT(position.x, -1e9f);
    EXPECT_GT(position.y, 1e9f);
}

}  // namespace
