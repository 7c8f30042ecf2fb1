/*
 * Checks how LevelArt turns a text source into an RGBA picture and how it reports a source it
 * cannot use. A source has a legend after the line "colors", giving each symbol a colour, and then
 * rows of those symbols after the line "picture". Well-formed sources are compared byte for byte
 * with the expected pixels. Faulty ones must throw LevelArtError with a message that starts with
 * the file and line, and an unreadable file must be named as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levelart/LevelArt.h"
#include "levelart/LevelArtError.h"

namespace levelart {
namespace {

TEST(LevelArtTest, SourceGivesThePixelsRowByRowTopFirst) {
    // Mixes what the parser has to tolerate: both kinds of line ending, blanks after a colour or a
    // row, upper and lower case digits, and comments or blank lines in either section.
    const std::string source =
        "# a comment before the legend\n"
        "\n"
        "colors\r\n"
        ". 000000\n"
        "r D23C3C  \n"
        "# comments and blank lines may stand anywhere\n"
        "\t\n"
        "w ffffffff\n"
        "@ 12345600\n"
        "picture\n"
        ".r@\r\n"
        "# between rows too\n"
        "wr.\t \n";

    // Kept by value, because the parsed LevelArt is a temporary that is gone after this statement.
    const engine::RgbaImage image = LevelArt::Parse(source, "two_rows.txt").Image();

    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    // Six digits get alpha 255, so D23C3C becomes 210, 60, 60, 255. Eight digits bring their own
    // alpha, and the colour is kept even when that is 0, as for '@'.
    const std::vector<std::uint8_t> expected = {
        0,   0,   0,   255, 210, 60, 60, 255, 0x12, 0x34, 0x56, 0,    // .r@
        255, 255, 255, 255, 210, 60, 60, 255, 0,    0,    0,    255,  // wr.
    };
    EXPECT_EQ(image.bytes, expected);
}

TEST(LevelArtTest, SourceWithoutFinalLineFeedAndOneColourIsAPicture) {
    const engine::RgbaImage image =
        LevelArt::Parse("colors\nx 0a0b0c\npicture\nx", "a.txt").Image();

    EXPECT_EQ(image.width, 1);
    EXPECT_EQ(image.height, 1);
    // 0a, 0b and 0c are 10, 11 and 12; the alpha is filled in.
    EXPECT_EQ(image.bytes, (std::vector<std::uint8_t>{10, 11, 12, 255}));
}

struct BadSource {
    const char* name;
    std::string text;
    // The whole message begins with this ("<file>:<line>: ") and contains `fragment`.
    const char* prefix;
    const char* fragment;
};

// GoogleTest finds this function by its name and the type of its argument, and prints the case's
// name instead of the raw bytes of the struct.
void PrintTo(const BadSource& source, std::ostream* out) {
    *out << source.name;
}

class LevelArtErrorTest : public testing::TestWithParam<BadSource> {};

TEST_P(LevelArtErrorTest, NamesTheFileAndLine) {
    const BadSource& source = GetParam();
    try {
        LevelArt::Parse(source.text, "bad.txt");
        // FAIL returns from the test instead of throwing, so the handler below does not see it.
        FAIL() << "parsed without an error";
    } catch (const LevelArtError& error) {
        const std::string message = error.what();
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(message.rfind(source.prefix, 0), 0u) << message;
        EXPECT_NE(message.find(source.fragment), std::string::npos) << message;
    }
}

const std::string kLegend = "colors\n. 000000\nr d23c3c\npicture\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, LevelArtErrorTest,
    testing::Values(
        BadSource{"UnknownSymbol", kLegend + "..\n.x\n",
                  "bad.txt:6: ", "unknown symbol 'x' at character 2"},
        BadSource{"BlankInARow", kLegend + "r r\n",
                  "bad.txt:5: ", "unknown symbol ' ' at character 2"},
        BadSource{"NonAsciiInARow", kLegend + "r\xC3\xA9\n",
                  "bad.txt:5: ", "unknown symbol byte 0xC3 at character 2"},
        BadSource{"RowTooLong", kLegend + "rr\n# a comment\nrr\nrrr\n",
                  "bad.txt:8: ", "the row is 3 symbols wide, the first row (line 5) is 2"},
        BadSource{"RowTooShort", kLegend + "rr\nr\n",
                  "bad.txt:6: ", "the row is 1 symbols wide, the first row (line 5) is 2"},
        BadSource{"HexWithALetterOutsideHex", "colors\nr d23c3g\npicture\nr\n", "bad.txt:2: ",
                  "the colour \"d23c3g\" of 'r' is not hexadecimal RRGGBB or RRGGBBAA"},
        BadSource{"HexOfSevenDigits", "colors\nr d23c3c0\npicture\nr\n",
                  "bad.txt:2: ", "\"d23c3c0\""},
        BadSource{"HexWithAHashSign", "colors\nr #d23c3c\npicture\nr\n",
                  "bad.txt:2: ", "\"#d23c3c\""},
        BadSource{"ColourMissing", "colors\nr\npicture\nr\n",
                  "bad.txt:2: ", "a colour line is a symbol, one blank and the colour"},
        BadSource{"NoBlankAfterSymbol", "colors\nrd23c3c\npicture\nr\n",
                  "bad.txt:2: ", "found \"rd23c3c\""},
        BadSource{"SymbolOfTwoBytes", "colors\n\xC3\xA9 d23c3c\npicture\n", "bad.txt:2: ",
                  "one printable ASCII character other than a blank, found byte 0xC3"},
        BadSource{"DuplicateSymbol", "colors\nr d23c3c\n\nr ff0000\npicture\nr\n",
                  "bad.txt:4: ", "the symbol 'r' is defined twice (first on line 2)"},
        BadSource{"EmptySource", "", "bad.txt:1: ", "no line \"colors\""},
        BadSource{"OnlyComments", "# nothing\n\n# here\n", "bad.txt:3: ", "no line \"colors\""},
        BadSource{"TextBeforeLegend", "r d23c3c\ncolors\n",
                  "bad.txt:1: ", "expected the line \"colors\", found \"r d23c3c\""},
        BadSource{"PictureBeforeLegend", "picture\ncolors\n",
                  "bad.txt:1: ", "\"picture\" comes before the legend"},
        BadSource{"SecondLegend", "colors\nr d23c3c\ncolors\n",
                  "bad.txt:3: ", "a second line \"colors\""},
        BadSource{"NoPictureSection", "colors\nr d23c3c\nrr\n",
                  "bad.txt:3: ", "colour line is a symbol"},
        BadSource{"LegendRunsToTheEnd", "colors\nr d23c3c\n# the rows are missing\n",
                  "bad.txt:3: ", "no line \"picture\""},
        BadSource{"PictureWithoutRows", "colors\nr d23c3c\npicture\n\n# none\n",
                  "bad.txt:3: ", "the picture has no rows"}),
    [](const testing::TestParamInfo<BadSource>& param) { return std::string(param.param.name); });

TEST(LevelArtTest, UnreadableSourceNamesTheFile) {
    try {
        LevelArt::ReadFile("/nonexistent/level.txt");
        FAIL() << "read a file that does not exist";
    } catch (const LevelArtError& error) {
        // The whole message is compared, including the system's own wording for a missing file.
        EXPECT_STREQ(error.what(),
                     "/nonexistent/level.txt: cannot read the source: No such file or directory");
    }
}

}  // namespace
}  // namespace levelart
