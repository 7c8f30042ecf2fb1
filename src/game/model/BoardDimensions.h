#pragma once

#include <cstdint>

#include "StoredMath.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "skeinworks/client/data/ValueTraits.h"

// Where the board lies in world space (x right, y up), as the board renderer built it.
// Spots are given as 2D vectors with x the column and y the row; row 0 is the top row.
struct BoardDimensions {
    engine::Bounds BoardBounds;      // centre and half sizes, in world units
    engine::Vector2 SpotSize{0, 0};  // width and height of one spot, in world units
    std::int32_t Width = 0;          // spots across
    std::int32_t Height = 0;         // spots down

    // The world centre of a spot. The spot's coordinates are first rounded to whole numbers,
    // halves to even; nothing is clipped to the board.
    engine::Vector2 GetPositionFromSpot(engine::Vector2 spot) const;

    // The spot under a world position, as whole numbers. Not clipped: left of or above the
    // board gives -1 or less, beyond the right or bottom edge Width or Height or more, and a
    // position with no int32 spot (NaN, or a spot size of 0) gives INT32_MIN. Callers check
    // the range.
    engine::Vector2 GetSpotFromPosition(engine::Vector2 position) const;

    bool operator==(const BoardDimensions&) const = default;
};

template <>
struct Skein::ValueTraits<BoardDimensions>
    : Skein::StructTraits<BoardDimensions, Skein::ValueTraits<BoardDimensions>> {
    static TypeDesc Describe() { return DescribeStruct("BoardDimensions"); }
};
