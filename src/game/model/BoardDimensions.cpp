/*
 * Converts between spots and world positions, measuring both ways from the board's top left
 * corner, so a spot's centre maps back to that spot, barring rounding.
 */
#include "BoardDimensions.h"

#include "engine/math/Mathf.h"

// The groupings below fix the single-precision results; do not reorder them.
engine::Vector2 BoardDimensions::GetPositionFromSpot(engine::Vector2 spot) const {
    const engine::Vector3& center = BoardBounds.center;
    const engine::Vector3& extents = BoardBounds.extents;
    const auto column = static_cast<float>(engine::Mathf::RoundToInt(spot.x));
    const auto row = static_cast<float>(engine::Mathf::RoundToInt(spot.y));
    // Left edge plus whole columns plus half a spot: centre 0, extent 4, size 1 and column 2 give
    // -1.5.
    const float x = SpotSize.x * 0.5f + ((center.x - extents.x) + column * SpotSize.x);
    const float y = ((center.y + extents.y) - row * SpotSize.y) - SpotSize.y * 0.5f;
    return {x, y};
}

engine::Vector2 BoardDimensions::GetSpotFromPosition(engine::Vector2 position) const {
    const engine::Vector3& center = BoardBounds.center;
    const engine::Vector3& extents = BoardBounds.extents;
    const std::int32_t column =
        engine::Mathf::FloorToInt((position.x - (center.x - extents.x)) / SpotSize.x);
    // Rows grow downward while y grows upward, hence top edge minus y: top 4, y 2.5 and size 1
    // give row 1.
    const std::int32_t row =
        engine::Mathf::FloorToInt(((center.y + extents.y) - position.y) / SpotSize.y);
    return {static_cast<float>(column), static_cast<float>(row)};
}
