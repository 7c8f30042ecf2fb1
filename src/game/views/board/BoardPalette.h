#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "engine/math/Color.h"

// The level's colours as the board shader reads them: a 16 × 16 table of RGBA bytes whose
// texel (i mod 16, i div 16) holds colour i, and the index of each colour by exact equality
// of its four components. Texels beyond the level's colours keep what an earlier level
// wrote there.
class BoardPalette {
public:
    static constexpr int kSide = 16;
    static constexpr int kCapacity = kSide * kSide;

    // The colours of a new level, in their order; a colour listed twice keeps its last
    // index. Colours from index kCapacity on have no texel and draw as index 0 (the level
    // build warns of such levels).
    void Rewrite(const std::vector<engine::Color>& colors);

    // The index of `color`, 0 when it is not one of the level's colours.
    std::uint32_t IndexOf(const engine::Color& color) const;

    // kSide rows of kSide texels, row y = 0 first, four bytes a texel.
    std::span<const std::uint8_t> Texels() const { return texels_; }

private:
    using Key = std::tuple<float, float, float, float>;

    std::array<std::uint8_t, kCapacity * 4> texels_{};
    std::map<Key, std::uint32_t> colorIndicies_;
};
