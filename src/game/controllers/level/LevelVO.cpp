#include "LevelVO.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "game/model/ColorEquality.h"

namespace {

constexpr float kByteScale = 255.0f;

struct Hsv {
    float h;
    float s;
    float v;
};

// The hexcone model with hue from 0 to 1 (red 0, yellow 1/6, green 1/3, cyan 1/2, blue 2/3,
// magenta 5/6). Blue dominates when it exceeds both others, else green when it exceeds red,
// else red: greys are red-dominant, with hue 0 and saturation 0.
Hsv ToHsv(const engine::Color& color) {
    float offset = 0;
    float c1 = color.g;
    float c2 = color.b;
    float value = color.r;
    if (color.b > color.r && color.b > color.g) {
        offset = 4;
        c1 = color.r;
        c2 = color.g;
        value = color.b;
    } else if (color.g > color.r) {
        offset = 2;
        c1 = color.b;
        c2 = color.r;
        value = color.g;
    }
    if (value == 0) {
        return {0, 0, 0};
    }
    const float delta = value - std::min(c1, c2);
    const float numerator = delta == 0 ? offset + (c1 - c2) : offset + (c1 - c2) / delta;
    float hue = numerator / 6.0f;
    if (hue < 0) {
        hue += 1.0f;
    }
    return {hue, delta / value, value};
}

int Order(float a, float b) {
    return a < b ? -1 : 1;
}

}  // namespace

LevelVO::LevelVO(std::int32_t pictureHeight, std::int32_t pictureWidth)
    : width(pictureWidth), height(pictureHeight) {}

void LevelVO::SetTexture(engine::RgbaImage image) {
    assert(image.width >= 0 && image.height >= 0 &&
           image.bytes.size() ==
               4 * static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) &&
           "LevelVO::SetTexture: the image's bytes do not match its sizes");
    texture = std::move(image);
    width = texture.width;
    height = texture.height;
    UpdateColorPalette();
}

void LevelVO::UpdateColorPalette() {
    colorPalette->clear();
    // A colour is its four bytes over 255, so two colours are equal exactly when their bytes
    // are: a set of the packed bytes finds the new ones in constant time, however many
    // colours a picture has.
    std::unordered_set<std::uint32_t> seen;
    for (std::int32_t x = 0; x < width; ++x) {
        for (std::int32_t y = height - 1; y >= 0; --y) {
            const engine::Color color = PixelAt(x, y);
            if (ColorEquality::AreEqual(color, kEmptySpotColor)) {
                continue;
            }
            std::uint32_t packed = 0;
            std::memcpy(&packed, &texture.bytes[PixelStart(x, y)], sizeof packed);
            if (seen.insert(packed).second) {
                colorPalette->push_back(color);
            }
        }
    }
}

std::shared_ptr<LevelVO::Palette> LevelVO::GetColorPalette() {
    std::stable_sort(
        colorPalette->begin(), colorPalette->end(),
        [](const engine::Color& a, const engine::Color& b) { return CompareHSV(a, b) < 0; });
    return colorPalette;
}

int LevelVO::CompareHSV(const engine::Color& a, const engine::Color& b) {
    const Hsv first = ToHsv(a);
    const Hsv second = ToHsv(b);
    if (first.h != second.h) {
        return Order(first.h, second.h);
    }
    if (first.s != second.s) {
        return Order(first.s, second.s);
    }
    if (first.v != second.v) {
        return Order(first.v, second.v);
    }
    return 0;
}

engine::Color LevelVO::GetPixelColor(std::int32_t x, std::int32_t y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) {
        throw std::out_of_range(fmt::format(kPixelOutOfBoundsFormat, x, y, width, height));
    }
    return PixelAt(x, y);
}

std::size_t LevelVO::PixelStart(std::int32_t x, std::int32_t y) const {
    // Our images keep the top row first, so row y counted from the top is stored row y.
    return 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x));
}

engine::Color LevelVO::PixelAt(std::int32_t x, std::int32_t y) const {
    const std::size_t start = PixelStart(x, y);
    const auto component = [&](std::size_t offset) {
        return static_cast<float>(texture.bytes[start + offset]) / kByteScale;
    };
    return {component(0), component(1), component(2), component(3)};
}
