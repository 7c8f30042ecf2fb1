#pragma once

namespace engine {

// A rectangle of whole pixels: its minimum corner (origin at the bottom left, y up) and size.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
