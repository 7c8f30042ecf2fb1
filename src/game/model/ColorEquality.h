#pragma once

#include "engine/math/Color.h"

// The one colour equality of the game: guess judging, flood admission, neighbour counts,
// empty-spot detection and the palette all use it, so that they always agree.
class ColorEquality {
public:
    // The single-precision product 1e-5f * 1e-5f (9.9999994e-11f); it is not the float
    // nearest to 1e-10, and a colour exactly between the two must compare as unequal.
    static constexpr float kThreshold = 1e-5f * 1e-5f;

    // True when the squared differences, summed in single precision in the order red, green,
    // blue, alpha, are below kThreshold. A NaN component makes the colours unequal.
    static bool AreEqual(const engine::Color& a, const engine::Color& b) {
        const float dr = a.r - b.r;
        const float dg = a.g - b.g;
        const float db = a.b - b.b;
        const float da = a.a - b.a;
        return ((dr * dr + dg * dg) + db * db) + da * da < kThreshold;
    }
};
