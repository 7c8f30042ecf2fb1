#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Pixels of 8 bits per channel in the order red, green, blue, alpha, rows top first, no
// padding: the pixel at column x of row y starts at byte 4 × (y × width + x). Alpha is
// straight (not premultiplied) and no colour-space conversion has been applied.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    bool operator==(const RgbaImage&) const = default;
};

}  // namespace engine
