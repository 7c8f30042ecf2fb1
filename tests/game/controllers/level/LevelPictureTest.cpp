/*
 * Checks how a level picture becomes a palette and a grid of readable pixels, and how LevelParser
 * loads one by name. The LevelVO tests draw pictures as text, pass them through SetTexture and
 * compare the palette, turned back into symbols, or single pixels. The loading tests put in-memory
 * resources and a console into the global engine services, then check the returned level and the
 * exact log lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LevelPictures.h"
#include "engine/services/MemoryConsole.h"
#include "engine/services/MemoryResources.h"
#include "engine/services/Services.h"
#include "game/controllers/level/LevelParser.h"
#include "game/controllers/level/LevelVO.h"

namespace {

using LevelTesting::ColorOf;
using LevelTesting::Picture;

// The sizes passed here do not matter, because SetTexture takes width and height from the picture.
LevelVO Loaded(const std::vector<std::string>& rows) {
    LevelVO levelData(0, 0);
    levelData.SetTexture(Picture(rows));
    return levelData;
}

// The palette written back in pixel symbols, '?' for a colour that has none.
std::string SymbolsOf(const LevelVO::Palette& palette) {
    std::string symbols;
    for (const engine::Color& color : palette) {
        char found = '?';
        for (const auto& [symbol, bytes] : LevelTesting::PixelSymbols()) {
            if (ColorOf(bytes) == color) {
                found = symbol;
            }
        }
        symbols += found;
    }
    return symbols;
}

TEST(LevelPicture, ThePaletteIsSortedByHueThenSaturationThenValue) {
    struct Case {
        std::vector<std::string> picture;
        std::string palette;
        const char* why;
    };
    // In numbers, p has a hue of -64/255/6, about -0.04, which wraps to 0.96 and so lands after
    // magenta at 0.83. P has a saturation of 127/255, about 0.5, against 1 for d and r; d then
    // precedes r because its value is 128/255.
    const std::vector<Case> cases = {
        {{"bgry"}, "rygb", "hues in any picture order"},
        {{"gy", "br"}, "rygb", "hues over several rows"},
        {{"rwl", "kr."}, "klwr", "greys first, darker first, before pure red"},
        {{"pmbc"}, "cbmp", "a red-dominant colour with a negative hue wraps to the end"},
        {{"rPd"}, "Pdr", "one hue: lower saturation first, then lower value"},
        {{"t.r"}, "tr", "transparent black is a colour, opaque black is not"},
        {{"rr", "gr"}, "rg", "a colour is listed once"},
        {{"...."}, "", "a picture of empty spots only"},
    };
    for (const Case& c : cases) {
        LevelVO levelData = Loaded(c.picture);
        EXPECT_EQ(SymbolsOf(*levelData.GetColorPalette()), c.palette) << c.why;
    }
}

TEST(LevelPicture, ThePaletteIsCollectedInStorageOrderAndSortedInPlace) {
    // Columns from the left, each from the bottom row up; colours that tie on hue,
    // saturation and value keep that order when sorted.
    LevelVO levelData = Loaded({"gh", "yr", "bw"});
    // The left column gives b, y, g and the right one w, r, h. The field must be read before
    // GetColorPalette is called, since that call reorders this same list.
    EXPECT_EQ(SymbolsOf(*levelData.colorPalette), "bygwrh");
    const auto list = levelData.colorPalette;
    const auto sorted = levelData.GetColorPalette();
    EXPECT_EQ(sorted, list) << "the same list object";
    // w leads with saturation 0. r and h tie, so r stays ahead only because it was collected
    // first; a sort that is not stable could swap them.
    EXPECT_EQ(SymbolsOf(*list), "wrhygb");

    LevelVO column = Loaded({"h", "r"});
    EXPECT_EQ(SymbolsOf(*column.GetColorPalette()), "rh") << "a column is read from the bottom";
}

TEST(LevelPicture, APictureOfManyColoursListsEachOnceInStorageOrder) {
    // Two equal rows of distinct colours: each column gives its colour once, left to right.
    engine::RgbaImage row = LevelTesting::ManyColors(3000);
    // Both the height and the bytes have to double, so that the picture holds 2 * 3000 pixels of
    // four bytes each.
    engine::RgbaImage image = row;
    image.height = 2;
    image.bytes.insert(image.bytes.end(), row.bytes.begin(), row.bytes.end());
    LevelVO levelData(image.height, image.width);
    levelData.SetTexture(image);
    ASSERT_EQ(levelData.colorPalette->size(), 3000u);
    // The unsorted field is read on purpose: the lower pixel of column x adds its colour at index
    // x and the upper one adds nothing, a match that sorting would break. Steps of 499 sample
    // seven columns, from 0 to 2994.
    for (int x = 0; x < 3000; x += 499) {
        EXPECT_EQ((*levelData.colorPalette)[static_cast<std::size_t>(x)],
                  levelData.GetPixelColor(x, 0))
            << x;
    }
}

// A negative result puts the first argument first. Zero does not mean that the colours are equal:
// r and h differ in alpha and are both kept in a palette, so this comparison cannot be used to
// drop duplicates.
TEST(LevelPicture, CompareHsvOrdersBothWaysAndTiesOnAlphaOnly) {
    EXPECT_LT(LevelVO::CompareHSV(ColorOf('r'), ColorOf('y')), 0);
    EXPECT_GT(LevelVO::CompareHSV(ColorOf('y'), ColorOf('r')), 0);
    EXPECT_LT(LevelVO::CompareHSV(ColorOf('w'), ColorOf('r')), 0);
    EXPECT_EQ(LevelVO::CompareHSV(ColorOf('r'), ColorOf('h')), 0);
    EXPECT_EQ(LevelVO::CompareHSV(ColorOf('t'), ColorOf('.')), 0)
        << "value 0: hue 0 and saturation 0";
}

TEST(LevelPicture, PixelsAreReadWithRowZeroAtTheTop) {
    LevelVO levelData = Loaded({"rgb", "k.t"});
    EXPECT_EQ(levelData.width, 3);
    EXPECT_EQ(levelData.height, 2);
    struct Case {
        int x;
        int y;
        engine::Color color;
    };
    // Rows count from the top here, although the palette is collected from the bottom up. The last
    // two cases differ only in alpha, which therefore has to survive the lookup.
    const std::vector<Case> cases = {
        {0, 0, {1, 0, 0, 1}},
        {2, 0, {0, 0, 1, 1}},
        {0, 1, {64 / 255.0f, 64 / 255.0f, 64 / 255.0f, 1}},
        {1, 1, {0, 0, 0, 1}},
        {2, 1, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(levelData.GetPixelColor(c.x, c.y), c.color) << c.x << "," << c.y;
    }
}

TEST(LevelPicture, APixelOutsideThePictureIsAnErrorNamingItAndTheSizes) {
    const LevelVO levelData = Loaded({"rgb", "k.t"});
    // Each case breaks one bound. 3 and 2 are the sizes themselves, one past the last valid x and
    // y. The message is compared whole, including its trailing space.
    const std::vector<std::pair<std::pair<int, int>, std::string>> cases = {
        {{3, 0},
         "GetPixelColor Pixel coordinates out of bounds with x: 3 y: 0, width: 3, height: 2 "},
        {{-1, 1},
         "GetPixelColor Pixel coordinates out of bounds with x: -1 y: 1, width: 3, height: 2 "},
        {{0, 2},
         "GetPixelColor Pixel coordinates out of bounds with x: 0 y: 2, width: 3, height: 2 "},
        {{2, -1},
         "GetPixelColor Pixel coordinates out of bounds with x: 2 y: -1, width: 3, height: 2 "},
    };
    for (const auto& [at, message] : cases) {
        try {
            levelData.GetPixelColor(at.first, at.second);
            // Without this failure, a call that returned normally would let the case pass
            // unnoticed.
            ADD_FAILURE() << "no error at " << at.first << "," << at.second;
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

class LevelPictureLoading : public ::testing::Test {
protected:
    // The services are global, so each test registers its own fakes and TearDown resets them. The
    // fixture keeps its pointers so that tests can add pictures and read the log afterwards.
    void SetUp() override {
        engine::Services::SetConsole(console);
        engine::Services::SetResources(resources);
    }
    void TearDown() override { engine::Services::Reset(); }

    std::shared_ptr<engine::MemoryConsole> console = std::make_shared<engine::MemoryConsole>();
    std::shared_ptr<engine::MemoryResources> resources =
        std::make_shared<engine::MemoryResources>();
};

TEST_F(LevelPictureLoading, APictureIsLoadedFromTheLevelsFolderWithItsPalette) {
    resources->AddImage("Levels/meadow", Picture({"rg.", "gbr"}));
    // A decoy under the bare name: a lookup without the folder would return this 1 by 1 white
    // picture and fail the size checks.
    resources->AddImage("meadow", Picture({"w"}));
    const std::optional<LevelVO> levelData = LevelParser::LoadLevelData("meadow");
    ASSERT_TRUE(levelData.has_value());
    EXPECT_EQ(levelData->width, 3);
    EXPECT_EQ(levelData->height, 2);
    EXPECT_EQ(levelData->texture, Picture({"rg.", "gbr"}));
    EXPECT_EQ(levelData->colorPalette->size(), 3u);
    EXPECT_EQ(console->Lines(),
              (std::vector<engine::MemoryConsole::Line>{
                  {engine::LogLevel::Info, "Successfully loaded meadow from Resources."}}));
}

TEST_F(LevelPictureLoading, AMissingOrEmptyPictureGivesNothingAndAnError) {
    resources->AddImage("Levels/blank", engine::RgbaImage{});
    resources->AddImage("Levels/thin", engine::RgbaImage{3, 0, {}});
    // The folder is put in front of whatever name is given, so "Levels/blank" is not found while
    // "blank" is found but empty. "thin" has width 3 and height 0, which shows that one zero
    // dimension is enough to be refused.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"absent", "Failed to load absent from Resources."},
        {"Levels/blank", "Failed to load Levels/blank from Resources."},
        {"blank", "The level picture blank has no pixels."},
        {"thin", "The level picture thin has no pixels."},
    };
    for (const auto& [name, error] : cases) {
        // The cases share one console and compare its whole content, so lines from the case before
        // must go first.
        console->Clear();
        EXPECT_FALSE(LevelParser::LoadLevelData(name).has_value()) << name;
        EXPECT_EQ(console->Lines(),
                  (std::vector<engine::MemoryConsole::Line>{{engine::LogLevel::Error, error}}))
            << name;
    }
}

}  // namespace
