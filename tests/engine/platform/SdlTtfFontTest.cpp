/*
 * Renders short texts with fonts opened from the game's font paths and checks the resulting
 * pixels, sizes and error texts. A font comes from Open, which returns null and fills an error
 * string on failure, so each test checks the pointer before using it. Render, MeasureWidth and
 * LineHeight return results that are tested for success before their values are read. The
 * expectations compare one call with another, such as a drawn width with a measured one, because
 * exact pixel counts would depend on the font's own shapes.
 */
#include "engine/platform/SdlTtfFont.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// A failed open is recorded with EXPECT, since a gtest ASSERT returns without a value and cannot
// stand in a function that returns a pointer. The caller still receives null and has to stop its
// own test with an ASSERT.
std::unique_ptr<SdlTtfFont> OpenGameFont() {
    std::string error;
    auto font = SdlTtfFont::Open(SdlTtfFont::kDefaultPath, error);
    EXPECT_NE(font, nullptr) << error;
    return font;
}

TEST(SdlTtfFontTest, ALineIsWhiteGlyphsWhoseAlphaIsTheirCoverage) {
    auto font = OpenGameFont();
    ASSERT_NE(font, nullptr);
    const LoadResult<RgbaImage> small = font->Render("8", 20);
    const LoadResult<RgbaImage> large = font->Render("8", 40);
    const LoadResult<RgbaImage> wide = font->Render("888", 20);
    ASSERT_TRUE(small && large && wide) << small.Error() << large.Error() << wide.Error();

    const RgbaImage& image = small.Value();
    // Four bytes a pixel and no padding at the end of a row. The loop below relies on this: it
    // steps by 4 and reads up to i + 3 without a further bounds check.
    ASSERT_EQ(image.bytes.size(), static_cast<std::size_t>(image.width) * image.height * 4);
    // The font's line holds its ascent and descent: more than the em, less than twice it.
    EXPECT_GT(image.height, 20);
    EXPECT_LT(image.height, 40);
    // Sizes are whole pixels, so doubling the font size need not double the height exactly. If the
    // small line is 24 high, 46 to 50 passes for the large one.
    EXPECT_NEAR(large.Value().height, 2 * image.height, 2);
    EXPECT_NEAR(wide.Value().width, 3 * image.width, 3);
    int covered = 0;
    int clear = 0;
    for (std::size_t i = 0; i < image.bytes.size(); i += 4) {
        const std::uint8_t alpha = image.bytes[i + 3];
        if (alpha > 0) {
            ++covered;
            // The colour is checked only where there is coverage; the colour bytes of fully clear
            // pixels are left open.
            EXPECT_EQ(image.bytes[i], 255);
            EXPECT_EQ(image.bytes[i + 1], 255);
            EXPECT_EQ(image.bytes[i + 2], 255);
        } else {
            ++clear;
        }
    }
    // The loop alone would also pass for an image that is all clear or all opaque; the two counts
    // rule out both.
    EXPECT_GT(covered, 20);
    EXPECT_GT(clear, 20);
}

// Pixels with some coverage.
int Covered(const RgbaImage& image) {
    int covered = 0;
    // Starts at 3, the alpha byte of the first pixel, and steps from alpha to alpha. Faint edge
    // pixels count as much as solid ones.
    for (std::size_t i = 3; i < image.bytes.size(); i += 4) {
        covered += image.bytes[i] > 0 ? 1 : 0;
    }
    return covered;
}

TEST(SdlTtfFontTest, BothGameFontsRenderGermanTextsAsWideAsTheyMeasure) {
    for (const char* path : {SdlTtfFont::kDefaultPath, SdlTtfFont::kMonoPath}) {
        SCOPED_TRACE(path);
        std::string error;
        auto font = SdlTtfFont::Open(path, error);
        ASSERT_NE(font, nullptr) << error;
        const LoadResult<int> lineHeight = font->LineHeight(24);
        ASSERT_TRUE(lineHeight) << lineHeight.Error();
        for (const std::string text :
             {"Zurück", "Größe der Schrift", "Übernehmen", "Schließen", "Äpfel & Öl"}) {
            SCOPED_TRACE(text);
            const LoadResult<RgbaImage> rendered = font->Render(text, 24);
            const LoadResult<int> width = font->MeasureWidth(text, 24);
            ASSERT_TRUE(rendered && width) << rendered.Error() << width.Error();
            EXPECT_EQ(rendered.Value().width, width.Value());
            EXPECT_EQ(rendered.Value().height, lineHeight.Value());
            EXPECT_GT(Covered(rendered.Value()), 100);
        }
        // The umlaut's dots are drawn, not a missing glyph's box or nothing.
        const int umlaut = Covered(font->Render("Zurück", 24).Value());
        const int plain = Covered(font->Render("Zuruck", 24).Value());
        // The two words differ only in the dots, so the umlaut must add some pixels but fewer than
        // a quarter more. With 200 covered pixels for the plain word, 201 to 249 passes.
        EXPECT_GT(umlaut, plain);
        EXPECT_LT(umlaut, plain + plain / 4);
        // An empty text can be measured, with width 0, although Render refuses it with an error.
        EXPECT_EQ(font->MeasureWidth("", 24).Value(), 0);
    }
}

TEST(SdlTtfFontTest, TheMonospacedFontGivesEveryCharacterOneWidth) {
    std::string error;
    auto mono = SdlTtfFont::Open(SdlTtfFont::kMonoPath, error);
    auto sans = SdlTtfFont::Open(SdlTtfFont::kDefaultPath, error);
    ASSERT_TRUE(mono && sans) << error;
    EXPECT_EQ(mono->MeasureWidth("iiii", 20).Value(), mono->MeasureWidth("MMMM", 20).Value());
    // In UTF-8 the four umlauts and sharp s take two bytes each, so equal widths also show that
    // characters are counted and not bytes.
    EXPECT_EQ(mono->MeasureWidth("    ", 20).Value(), mono->MeasureWidth("ÄÖÜß", 20).Value());
    EXPECT_LT(sans->MeasureWidth("iiii", 20).Value(), sans->MeasureWidth("MMMM", 20).Value());
}

TEST(SdlTtfFontTest, WhatCannotBeRenderedGivesAnErrorNamingTheFont) {
    std::string error;
    EXPECT_EQ(SdlTtfFont::Open("/nonexistent/font.ttf", error), nullptr);
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos) << error;

    auto font = OpenGameFont();
    ASSERT_NE(font, nullptr);
    // One case has a bad text at a good size, the other a good text at a bad size. The first pair
    // spells out its type so that the braces after it can be converted to the same one.
    for (const auto& [text, size] : {std::pair<std::string, int>{"", 20}, {"7", 0}}) {
        const LoadResult<RgbaImage> rendered = font->Render(text, size);
        EXPECT_FALSE(rendered) << "\"" << text << "\" at " << size;
        EXPECT_NE(rendered.Error().find("DejaVuSans.ttf"), std::string::npos) << rendered.Error();
    }
    const LoadResult<int> width = font->MeasureWidth("7", 0);
    const LoadResult<int> height = font->LineHeight(0);
    // Stops the test if either call succeeds, before Error() is read from both.
    ASSERT_FALSE(width || height);
    EXPECT_NE(width.Error().find("DejaVuSans.ttf"), std::string::npos) << width.Error();
    EXPECT_NE(height.Error().find("DejaVuSans.ttf"), std::string::npos) << height.Error();
}

}  // namespace
}  // namespace engine
