/*
 * Writes the colours as bytes for the shader and maps the unrounded colours back to their indices.
 */
#include "BoardPalette.h"

#include <algorithm>
#include <array>

void BoardPalette::Rewrite(const std::vector<engine::Color>& colors) {
    colorIndicies_.clear();
    const std::size_t written = std::min(colors.size(), static_cast<std::size_t>(kCapacity));
    for (std::size_t i = 0; i < written; ++i) {
        const engine::Color& color = colors[i];
        const std::array<std::uint8_t, 4> bytes = engine::ToBytes(color);
        // Colour 17 starts at byte 68, which is column 1 of row 1.
        std::copy(bytes.begin(), bytes.end(), texels_.begin() + static_cast<std::ptrdiff_t>(i * 4));
        colorIndicies_[{color.r, color.g, color.b, color.a}] = static_cast<std::uint32_t>(i);
    }
}

std::uint32_t BoardPalette::IndexOf(const engine::Color& color) const {
    const auto found = colorIndicies_.find({color.r, color.g, color.b, color.a});
    // 0 is also the first colour's index, so callers cannot tell an unknown colour from that one.
    return found != colorIndicies_.end() ? found->second : 0;
}
