/*
 * Runs ContentCheck::Check on the shipped content, which must give no problems, and on
 * deliberately damaged input, which must give the expected one. The damage is done either to a
 * copy of the shipped text, with the shipped pictures beside it, or to a small picture held in
 * memory under a minimal text. Check returns its findings as a list of messages, so most cases
 * look for a telling fragment in that list. Parser warnings are read separately, from a console
 * installed for the length of a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contentcheck/ContentCheck.h"
#include "engine/platform/FileResources.h"
#include "engine/services/MemoryConsole.h"
#include "engine/services/MemoryResources.h"
#include "engine/services/Services.h"

namespace {

using Problems = std::vector<std::string>;

// Uses EXPECT because ASSERT cannot leave a function that returns a value. When loading fails the
// caller gets an empty string and goes on with it.
std::string ShippedText(const engine::IResources& resources) {
    const auto text = resources.LoadText("content");
    EXPECT_TRUE(text.IsOk()) << text.Error();
    return text ? text.Value() : std::string();
}

// The shipped content, with a console that keeps what the parser warns about.
class ShippedContent : public ::testing::Test {
protected:
    // The console is a global service: it has to be in place before the text is parsed, and the
    // reset keeps it from reaching the next test.
    void SetUp() override { engine::Services::SetConsole(console); }
    void TearDown() override { engine::Services::Reset(); }

    engine::FileResources assets{TINTWAVE_ASSETS_DIR};
    // Shared, so that the test can still read the lines after handing the console to the services.
    std::shared_ptr<engine::MemoryConsole> console = std::make_shared<engine::MemoryConsole>();
};

TEST_F(ShippedContent, PassesTheCheckWithNoPaddedLines) {
    const Problems problems = ContentCheck::Check(ShippedText(assets), assets);
    // Comparing with an empty list, rather than asking for empty(), makes a failure print the
    // problems found.
    EXPECT_EQ(problems, Problems{});
    EXPECT_TRUE(console->Lines().empty()) << "the parser warned about the shipped text";
}

// Replaces the first `from` in the text by `to`; the test fails when it is missing.
std::string Edited(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // A missing `from` is recorded as a failure here and the text comes back unchanged, so a case
    // whose search text has gone stale cannot pass unnoticed.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

TEST_F(ShippedContent, ABrokenCopyFails) {
    const std::string text = ShippedText(assets);
    struct Case {
        const char* what;
        std::string text;
        std::string problem;
    };
    // Tabs and line feeds in the search texts tie them to whole cells: "\n27\t27\t" matches the
    // start of the row for level 27, and turning it into 28 leaves a gap after 26.
    const std::vector<Case> cases = {
        {"a string without its German text", Edited(text, "\tPlay\tSpielen", "\tPlay\t"),
         "no text in de"},
        {"a code used twice", Edited(text, "\tpeep\n", "\tdotty\n"), "is also level 1"},
        {"an unknown theme", Edited(text, "\ttheme_food\tcrunch", "\ttheme_fruit\tcrunch"),
         "does not exist"},
        {"a start in column 0",
         Edited(text, "\t3\t2\ttheme_animals\tdotty", "\t0\t2\ttheme_animals\tdotty"),
         "no fixed start"},
        {"a missing picture", Edited(text, "\tanimal_chick\t", "\tanimal_chicken\t"),
         "animal_chicken"},
        {"a gap in the numbers", Edited(text, "\n27\t27\t", "\n28\t28\t"), "without gaps"},
        {"a second sheet of one name", text + "#levels\nid\tx\nstring\tstring\n1\t1\n", "levels"},
    };
    for (const Case& c : cases) {
        const Problems problems = ContentCheck::Check(c.text, assets);
        // One edit may cause several problems, so it is enough that one of them contains the
        // fragment.
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(c.problem) != std::string::npos;
        });
        EXPECT_TRUE(found) << c.what << ": " << ::testing::PrintToString(problems);
    }
}

// One level over a picture made in the test.
class BrokenPictures : public ::testing::Test {
protected:
    static engine::RgbaImage Filled(int width, int height, std::uint8_t alpha) {
        engine::RgbaImage image{width, height, std::vector<std::uint8_t>()};
        for (int i = 0; i < width * height; ++i) {
            // The shades 40, 100 and 160 take turns, so a filled picture has three colours and
            // none of them is black.
            const auto shade = static_cast<std::uint8_t>(40 + (i % 3) * 60);
            image.bytes.insert(image.bytes.end(), {shade, 90, 200, alpha});
        }
        return image;
    }
    // Builds the smallest text that refers to the picture: sheets for strings, languages and
    // themes, and one level. Each sheet has its name, the column names, the column types and then
    // the rows. The level is numbered 2, so every result also holds the problem about numbering.
    Problems CheckOne(const engine::RgbaImage& image, int xStart = 2, int yStart = 2) {
        resources.AddImage("Levels/pic", image);
        const std::string text =
            "#strings\nid\ten\tde\nstring\tstring\tstring\nlvl\tPic\tBild\n"
            "#languages\nid\tname\nstring\tstring\nen\tEnglish\nde\tDeutsch\n"
            "#themes\nid\tname\nstring\t@strings\ntheme_a\tlvl\n"
            "#levels\nid\tnumber\tfilename\tlevelname\txStart\tyStart\ttheme\tunlock\n"
            "int\tint\tstring\t@strings\tint\tint\t@themes\tstring\n"
            "2\t2\tpic\tlvl\t" +
            std::to_string(xStart) + "\t" + std::to_string(yStart) + "\ttheme_a\tcode\n";
        return ContentCheck::Check(text, resources);
    }
    engine::MemoryResources resources;
};

TEST_F(BrokenPictures, EachRuleOfAPictureIsChecked) {
    // A sound picture yields the numbering problem and nothing else, so whatever else the cases
    // below report comes from their pictures.
    EXPECT_EQ(CheckOne(Filled(4, 4, 255)),
              Problems{"levels, 2: levels are numbered from 1 without gaps, id and number alike"});
    engine::RgbaImage black = Filled(4, 4, 255);
    // Steps from pixel to pixel and leaves the fourth byte alone, so the picture is black but
    // still fully opaque.
    for (std::size_t i = 0; i < black.bytes.size(); i += 4) {
        black.bytes[i] = black.bytes[i + 1] = black.bytes[i + 2] = 0;
    }
    struct Case {
        const char* what;
        engine::RgbaImage image;
        std::string problem;
    };
    engine::RgbaImage manyColours = Filled(20, 20, 255);
    // Spreads the pixel index over two bytes so that all 400 pixels differ: pixel 300 gets red 44
    // and green 1. Red alone would repeat after 256.
    for (std::size_t i = 0; i < manyColours.bytes.size(); i += 4) {
        manyColours.bytes[i] = static_cast<std::uint8_t>(i / 4);
        manyColours.bytes[i + 1] = static_cast<std::uint8_t>(i / 1024);
    }
    engine::RgbaImage startOnEmpty = Filled(4, 4, 255);
    // Blackens the pixel in column 2 of row 2, counted from 0, which is the default start in
    // CheckOne: 4 * (2 * 4 + 2) is byte 40. Only three bytes are cleared, so alpha stays 255.
    std::fill_n(startOnEmpty.bytes.begin() + 4 * (2 * 4 + 2), 3, std::uint8_t{0});
    for (const Case& c :
         std::vector<Case>{{"a see-through pixel", Filled(4, 4, 128), "not fully opaque"},
                           {"nothing coloured", black, "no coloured spot"},
                           {"too many colours", manyColours, "400 colours"},
                           {"a start on an empty spot", startOnEmpty, "empty spot"}}) {
        const Problems problems = CheckOne(c.image);
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(c.problem) != std::string::npos;
        });
        EXPECT_TRUE(found) << c.what << ": " << ::testing::PrintToString(problems);
    }
}

}  // namespace
