#pragma once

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

}  // namespace engine
