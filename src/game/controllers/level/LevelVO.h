#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/services/RgbaImage.h"

// A loaded level picture: one pixel per spot, opaque black for an empty spot, and the
// picture's distinct other colours as the level's palette.
class LevelVO {
public:
    using Palette = std::vector<engine::Color>;

    // The colour of an empty spot's pixel (compared by the game's colour equality).
    static constexpr engine::Color kEmptySpotColor{0, 0, 0, 1};

    // The message of the error GetPixelColor raises: x, y, width and height in decimal.
    static constexpr const char* kPixelOutOfBoundsFormat =
        "GetPixelColor Pixel coordinates out of bounds with x: {0} y: {1}, width: {2}, "
        "height: {3} ";

    // An empty palette; SetTexture replaces the sizes.
    LevelVO(std::int32_t pictureHeight, std::int32_t pictureWidth);

    // The distinct colours of the picture's coloured pixels. The list object is the one the
    // level build publishes as the level's palette.
    std::shared_ptr<Palette> colorPalette = std::make_shared<Palette>();
    std::int32_t width;
    std::int32_t height;
    engine::RgbaImage texture;

    // Keeps the picture, takes its sizes and rebuilds the palette. The image must hold
    // width x height pixels (the engine's image contract).
    void SetTexture(engine::RgbaImage image);
    // Rebuilds colorPalette in the picture's own storage order: columns from the left, each
    // column from the bottom row up. kEmptySpotColor (by the game's colour equality) is left
    // out; a colour joins only when no listed colour has all four components equal to it.
    void UpdateColorPalette();
    // Sorts colorPalette in place by CompareHSV, colours equal in hue, saturation and value
    // keeping their scan order, and returns the same list.
    std::shared_ptr<Palette> GetColorPalette();
    // The palette order: by hue, then saturation, then value, each from 0 to 1 in single
    // precision (alpha plays no part). Negative when a comes first, positive when b does.
    static int CompareHSV(const engine::Color& a, const engine::Color& b);
    // The pixel at column x of row y, row 0 being the top of the picture. Throws
    // std::out_of_range with kPixelOutOfBoundsFormat outside the picture.
    engine::Color GetPixelColor(std::int32_t x, std::int32_t y) const;

private:
    // The pixel at column x of row y counted from the top, without a bounds check.
    engine::Color PixelAt(std::int32_t x, std::int32_t y) const;
    // Where that pixel's four bytes start in the texture.
    std::size_t PixelStart(std::int32_t x, std::int32_t y) const;
};
