/*
 * Checks how BoardPalette lays a level's colours out as bytes in a 16 by 16 texture and finds a
 * colour's index again. Colors makes lists whose texels can be told apart, and Texel reads one
 * back from the bytes. Rewriting one palette twice shows what outlives a level: texels beyond the
 * new list stay, while the lookup knows the new colours only.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "game/views/board/BoardPalette.h"

namespace {

// Colour i has the red byte i, so a texel tells which colour it holds; `blue` tells one list from
// another.
std::vector<engine::Color> Colors(int count, float blue) {
    std::vector<engine::Color> colors;
    for (int i = 0; i < count; ++i) {
        colors.push_back({static_cast<float>(i) / 255.0f, 0.5f, blue, 1.0f});
    }
    return colors;
}

std::array<std::uint8_t, 4> Texel(const BoardPalette& palette, int x, int y) {
    // Four bytes a texel, row by row: texel (1, 1) starts at byte (1 * 16 + 1) * 4 = 68.
    const auto at = static_cast<std::size_t>((y * BoardPalette::kSide + x) * 4);
    const auto texels = palette.Texels();
    return {texels[at], texels[at + 1], texels[at + 2], texels[at + 3]};
}

TEST(BoardPalette, ColourIIsTexelIMod16OnRowIDiv16AsBytes) {
    BoardPalette palette;
    palette.Rewrite(Colors(40, 1.0f));
    // Colour 17 is 1 * 16 + 1, and the green 0.5 * 255 = 127.5 is rounded up to 128.
    EXPECT_EQ(Texel(palette, 1, 1), (std::array<std::uint8_t, 4>{17, 128, 255, 255}));
    EXPECT_EQ(Texel(palette, 7, 2), (std::array<std::uint8_t, 4>{39, 128, 255, 255}));
    EXPECT_EQ(palette.IndexOf(Colors(40, 1.0f)[17]), 17u);
}

TEST(BoardPalette, ASmallerLevelRewritesItsOwnTexelsAndKeepsTheOthers) {
    BoardPalette palette;
    palette.Rewrite(Colors(40, 1.0f));
    const std::vector<engine::Color> small = Colors(5, 0.0f);
    palette.Rewrite(small);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Texel(palette, i, 0)[2], 0) << i << " rewritten";
        EXPECT_EQ(palette.IndexOf(small[static_cast<std::size_t>(i)]), static_cast<unsigned>(i));
    }
    EXPECT_EQ(Texel(palette, 5, 0), (std::array<std::uint8_t, 4>{5, 128, 255, 255})) << "kept";
    EXPECT_EQ(Texel(palette, 7, 2)[0], 39) << "kept";
    // Index 0 is also the answer for a colour that is not found, though this one's texel is still
    // in the texture.
    EXPECT_EQ(palette.IndexOf(Colors(40, 1.0f)[17]), 0u) << "an earlier level's colour";
}

TEST(BoardPalette, MissingColoursAreZeroAndAColourListedTwiceKeepsItsLastIndex) {
    BoardPalette palette;
    const engine::Color red{1, 0, 0, 1};
    palette.Rewrite({{0, 0, 1, 1}, red, {0, 1, 0, 1}, red});
    EXPECT_EQ(palette.IndexOf(red), 3u);
    EXPECT_EQ(palette.IndexOf({1, 0, 0, 0.5f}), 0u) << "exact components";
}

// A level of more colours than the texture holds writes its first 256 and draws the rest
// with index 0.
TEST(BoardPalette, ColoursBeyondTheTableAreLeftOutAndDrawnAsIndexZero) {
    BoardPalette palette;
    std::vector<engine::Color> colors;
    for (int i = 0; i < 300; ++i) {
        // Green sets the colours from 256 on apart: without it colour 299 would equal colour 43
        // and be found at that index.
        colors.push_back({static_cast<float>(i % 256) / 255.0f, static_cast<float>(i / 256), 0, 1});
    }
    palette.Rewrite(colors);
    EXPECT_EQ(palette.IndexOf(colors[255]), 255u);
    EXPECT_EQ(palette.IndexOf(colors[299]), 0u);
    EXPECT_EQ(Texel(palette, 15, 15), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    // Colour 256 has full green, so a zero here shows that the list does not wrap round onto the
    // first texel.
    EXPECT_EQ(Texel(palette, 0, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
}

}  // namespace
