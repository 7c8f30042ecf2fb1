#pragma once

#include <algorithm>

// The size of the neighbour figures for a camera `distance` in front of the board: 1.5 up
// to 800 units, shrinking evenly to 1 at 1300 and staying 1 beyond.
inline float BoardNumberScale(float distance) {
    const float t = (distance - 800.0f) / 500.0f;
    return t >= 0.0f ? 1.5f - 0.5f * std::min(t, 1.0f) : 1.5f;
}
