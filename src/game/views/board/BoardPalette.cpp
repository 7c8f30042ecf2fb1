#include "BoardPalette.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint8_t ToByte(float component) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void BoardPalette::Rewrite(const std::vector<engine::Color>& colors) {
    colorIndicies_.clear();
    const std::size_t written = std::min(colors.size(), static_cast<std::size_t>(kCapacity));
    for (std::size_t i = 0; i < written; ++i) {
        const engine::Color& color = colors[i];
        std::uint8_t* texel = &texels_[i * 4];
        texel[0] = ToByte(color.r);
        texel[1] = ToByte(color.g);
        texel[2] = ToByte(color.b);
        texel[3] = ToByte(color.a);
        colorIndicies_[{color.r, color.g, color.b, color.a}] = static_cast<std::uint32_t>(i);
    }
}

std::uint32_t BoardPalette::IndexOf(const engine::Color& color) const {
    const auto found = colorIndicies_.find({color.r, color.g, color.b, color.a});
    return found != colorIndicies_.end() ? found->second : 0;
}
