#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/services/RgbaImage.h"

namespace LevelTesting {

using Bytes = std::array<std::uint8_t, 4>;

// Pixel symbols for pictures drawn as text, as red, green, blue and alpha bytes.
inline const std::map<char, Bytes>& PixelSymbols() {
    static const std::map<char, Bytes> symbols = {
        {'.', {0, 0, 0, 255}},        // opaque black: an empty spot
        {'t', {0, 0, 0, 0}},          // transparent black: a coloured spot
        {'r', {255, 0, 0, 255}},      // red, hue 0
        {'h', {255, 0, 0, 128}},      // red at half alpha: the same hue, saturation, value
        {'P', {255, 128, 128, 255}},  // pale red: hue 0, lower saturation
        {'d', {128, 0, 0, 255}},      // dark red: hue 0, full saturation, lower value
        {'y', {255, 255, 0, 255}},    // yellow, 1/6
        {'g', {0, 255, 0, 255}},      // green, 1/3
        {'c', {0, 255, 255, 255}},    // cyan, 1/2
        {'b', {0, 0, 255, 255}},      // blue, 2/3
        {'m', {255, 0, 255, 255}},    // magenta, 5/6
        {'p', {255, 0, 64, 255}},     // rose: red-dominant with a negative hue, near 1
        {'k', {64, 64, 64, 255}},     // dark grey
        {'l', {192, 192, 192, 255}},  // light grey
        {'w', {255, 255, 255, 255}},  // white
    };
    return symbols;
}

inline engine::Color ColorOf(const Bytes& bytes) {
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

inline engine::Color ColorOf(char symbol) {
    return ColorOf(PixelSymbols().at(symbol));
}

inline std::vector<engine::Color> ColorsOf(const std::string& symbols) {
    std::vector<engine::Color> colors;
    for (char symbol : symbols) {
        colors.push_back(ColorOf(symbol));
    }
    return colors;
}

// An RGBA picture as our resources give it, rows top first, drawn with PixelSymbols().
inline engine::RgbaImage Picture(const std::vector<std::string>& rows) {
    engine::RgbaImage image;
    image.height = static_cast<int>(rows.size());
    image.width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    for (const std::string& row : rows) {
        for (char symbol : row) {
            const Bytes& bytes = PixelSymbols().at(symbol);
            image.bytes.insert(image.bytes.end(), bytes.begin(), bytes.end());
        }
    }
    return image;
}

// One row of `count` distinct opaque colours, none of them black.
inline engine::RgbaImage ManyColors(int count) {
    engine::RgbaImage image;
    image.width = count;
    image.height = 1;
    for (int i = 0; i < count; ++i) {
        const Bytes bytes = {static_cast<std::uint8_t>(i % 256), static_cast<std::uint8_t>(i / 256),
                             255, 255};
        image.bytes.insert(image.bytes.end(), bytes.begin(), bytes.end());
    }
    return image;
}

}  // namespace LevelTesting
