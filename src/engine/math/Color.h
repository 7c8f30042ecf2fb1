#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

// Four single-precision components, 0 to 1, in gamma space.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    // Exact component equality, for use as a key; the game's own colour equality is looser.
    bool operator==(const Color&) const = default;
};

// The colour as the four bytes of an 8-bit texel: each component clamped to 0-1 and rounded
// to the nearest of the 256 steps.
inline std::array<std::uint8_t, 4> ToBytes(const Color& color) {
    const auto byte = [](float component) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace engine
