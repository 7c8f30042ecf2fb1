/*
 * Feeds small texts to ContentParser and compares the result with expected sheets written as
 * single lines. Describe renders one sheet, and DescribeAll runs ParseFull and renders each sheet
 * in turn, so the case tables can hold plain strings. The tables cover headers, body lines, short
 * rows and errors that carry a sheet name and a line number. The last test turns to the type
 * words, which the parser keeps as text and ContentLoader::GetTypeInfo takes apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTestSupport.h"
#include "game/content/ContentLoader.h"
#include "game/content/ContentParser.h"

namespace {

using ContentTesting::Texts;
using engine::LogLevel;
using TessaroContent::ContentLoader;
using TessaroContent::ContentParseError;
using TessaroContent::ContentParser;
using TessaroContent::Sheet;
using ::testing::HasSubstr;

// A sheet as one line: `name:type[cell|cell]` per column, then the row ids (or "no ids")
// and "configs" for a config sheet.
std::string Describe(const Sheet& sheet) {
    std::string text;
    for (const auto& [name, column] : sheet.Columns) {
        text += name + ":" + column.Type + "[";
        for (std::size_t k = 0; k < column.Contents.size(); ++k) {
            // The separator stands between cells, so empty ones stay visible: [|] is two empty
            // cells. A bare [] can mean one empty cell or none.
            text += (k ? "|" : "") + column.Contents[k];
        }
        text += "] ";
    }
    // Ids is unset when the sheet has no id column. Otherwise it maps a row id to its zero-based
    // position in each column's Contents: rows 1 and 2 print as ids[1=0;2=1;].
    if (sheet.Ids) {
        text += "ids[";
        for (const auto& [id, row] : *sheet.Ids) {
            text += id + "=" + std::to_string(row) + ";";
        }
        text += "]";
    } else {
        text += "no ids";
    }
    return text + (sheet.IsConfigs ? " configs" : "");
}

// Every sheet of a text as "name: description".
Texts DescribeAll(std::string_view text) {
    Texts sheets;
    for (const auto& [name, sheet] : ContentParser::ParseFull(text)) {
        sheets.push_back(name + ": " + Describe(sheet));
    }
    return sheets;
}

class ContentParserTest : public ContentTesting::ContentTest {};

TEST_F(ContentParserTest, HeadersStartSheetsAndNameThem) {
    struct Case {
        const char* what;
        std::string text;
        Texts sheets;
    };
    // A header is a line that starts with # and has no tab, so #1, a tab and x make a row whose id
    // is #1. Blanks around the name are cut but inner ones stay, a lone # gives an empty name, and
    // text before the first header is dropped.
    const std::vector<Case> cases = {
        {"a header ended by a line feed", "#levels\nid\nint\n1\n", {"levels: id:int[1] ids[1=0;]"}},
        {"a trailing blank and CR LF",
         "#levels \r\nid\r\nint\r\n1\r\n",
         {"levels: id:int[1] ids[1=0;]"}},
        {"blanks around the name", "#  my sheet \r\nid\nint\n1", {"my sheet: id:int[1] ids[1=0;]"}},
        {"a lone #", "#\nid\nint\n1\n", {": id:int[1] ids[1=0;]"}},
        {"text before the first header",
         "notes about\nthe content\n#a\nid\nt\n1\n",
         {"a: id:t[1] ids[1=0;]"}},
        {"a byte-order mark", "\xEF\xBB\xBF#a\nid\nt\n1\n", {"a: id:t[1] ids[1=0;]"}},
        {"the first body ends where the second header starts",
         "#a\nid\tv\nt\tt\n1\tx\n#b\nid\nt\n2",
         {"a: id:t[1] v:t[x] ids[1=0;]", "b: id:t[2] ids[2=0;]"}},
        {"a # line with a tab is a row",
         "#a\nid\tv\nt\tt\n#1\tx\n#2\t\n",
         {"a: id:t[#1|#2] v:t[x|] ids[#1=0;#2=1;]"}},
        {"a # in the middle of a line starts nothing",
         "#a\nid\nt\nx#b\n",
         {"a: id:t[x#b] ids[x#b=0;]"}},
        {"no header at all", "id\nt\n1\n", {}},
        {"sheets in text order",
         "#z\nid\nt\n1\n#a\nid\nt\n1\n#m\nid\nt\n1\n",
         {"z: id:t[1] ids[1=0;]", "a: id:t[1] ids[1=0;]", "m: id:t[1] ids[1=0;]"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DescribeAll(c.text), c.sheets) << c.what;
    }
    // In the case with tabs, the line #2 ends in a tab, which gives it a second, empty cell; it is
    // therefore not a short row.
    EXPECT_TRUE(Logged(LogLevel::Warning).empty());
}

TEST_F(ContentParserTest, BodiesKeepCellsAsWrittenAndDropEmptyLines) {
    struct Case {
        const char* what;
        std::string body;
        std::string sheet;
    };
    const std::string twoRows = "id:int[1|2] v:s[a|b] ids[1=0;2=1;]";
    // A line is dropped when nothing stands before its line ending. Two tabs make a row of three
    // empty cells whose id is empty (=1), and two blanks make a row whose id is those blanks. The
    // config flag follows from a column typed "type", whatever its name, here t.
    const std::vector<Case> cases = {
        {"LF", "id\tv\nint\ts\n1\ta\n2\tb", twoRows},
        {"CR LF and a final line feed", "id\tv\r\nint\ts\r\n1\ta\r\n2\tb\r\n", twoRows},
        {"blank lines anywhere", "\n\nid\tv\n\r\n\nint\ts\n\n\n1\ta\n\n2\tb\n\n\n", twoRows},
        {"blanks around a cell", "id\tv\nint\ts\n1\t x \n", "id:int[1] v:s[ x ] ids[1=0;]"},
        {"empty cells", "id\ta\tb\nint\ts\ts\n1\t\tz\n\t\t\n",
         "id:int[1|] a:s[|] b:s[z|] ids[1=0;=1;]"},
        {"a line of blanks is a row", "id\nint\n1\n  \n", "id:int[1|  ] ids[1=0;  =1;]"},
        {"empty names and types count", "id\t\tx\nint\t\ts\n1\t2\t3\n",
         "id:int[1] :[2] x:s[3] ids[1=0;]"},
        {"extra types are ignored", "id\nint\tfloat\n1\n", "id:int[1] ids[1=0;]"},
        {"no id column", "name\tv\nstring\ts\nx\ty\n", "name:string[x] v:s[y] no ids"},
        {"a column typed type", "id\tt\tv\nstring\ttype\tconfig\nspeed\tint\t3\n",
         "id:string[speed] t:type[int] v:config[3] ids[speed=0;] configs"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(ContentParser::ParseSheet(c.body)), c.sheet) << c.what;
    }
}

TEST_F(ContentParserTest, ShortDataLinesGetEmptyCellsAndAWarning) {
    const std::string text =
        "#levels\nid\tfilename\tunlock\nint\ts\ts\n1\tlevel_001\n2\tlevel_002\tcode\n";
    // Row 1 has no unlock cell and gets an empty one. This keeps the columns equally long, so that
    // position 1 means row 2 in each of them; without it, code would slip into the place of row 1.
    EXPECT_EQ(DescribeAll(text),
              Texts({"levels: id:int[1|2] filename:s[level_001|level_002] unlock:s[|code] "
                     "ids[1=0;2=1;]"}));
    const Texts warnings = Logged(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("\"levels\", line 4"));
    EXPECT_THAT(warnings[0], HasSubstr("2 cells for 3 columns"));
}

TEST_F(ContentParserTest, EveryErrorNamesTheSheetAndTheLine) {
    struct Case {
        const char* what;
        std::string text;
        std::string place;
    };
    const std::vector<Case> cases = {
        {"a repeated sheet name", "#a\nid\nt\n1\n#b\nid\nt\n1\n#a\nid\nt\n2\n", "\"a\", line 9"},
        {"a repeated column name", "#s\nid\tv\tv\nt\tt\tt\n1\t2\t3\n", "\"s\", line 2"},
        // Refused before the rows are read: their shortness is never reported.
        {"a repeated column name over short rows", "#s\nid\tv\tv\nt\tt\tt\n1\n2\n",
         "\"s\", line 2"},
        {"a repeated row id", "#s\nid\nt\n1\n2\n1\n", "\"s\", line 6"},
        {"fewer types than names", "#s\nid\tv\nt\n1\tx\n", "\"s\", line 3"},
        {"a data line wider than the names", "#s\nid\nt\n1\n2\tx\n", "\"s\", line 5"},
        {"no types line", "#s\nid\n", "\"s\", line 2"},
        {"an empty body", "#s\n#t\nid\nt\n1\n", "\"s\", line 1"},
        {"no data row", "#s\nid\nt\n\n#t\nid\nt\n1\n", "\"s\", line 3"},
        {"lines counted across CR LF, blank lines and sheets",
         "\xEF\xBB\xBFnotes\r\n#a\r\nid\r\nt\r\n1\r\n\r\n#b\r\nid\r\nt\r\n1\r\n1\r\n",
         "\"b\", line 11"},
    };
    for (const Case& c : cases) {
        try {
            ContentParser::ParseFull(c.text);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ContentParseError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.place)) << c.what;
        }
    }
    EXPECT_EQ(Logged(LogLevel::Warning), Texts{}) << "no row of a refused sheet is read";
}

TEST_F(ContentParserTest, TypeWordsNamePointersArraysAndTheirDelimiter) {
    struct Case {
        const char* word;
        bool pointer;
        bool array;
        const char* delimiter;
        const char* target;
    };
    // One leading @ marks a pointer and is taken off, so @@s targets @s. The first [ and ] enclose
    // the delimiter, which keeps its blanks, and what follows is ignored: a[b]c[d] gives delimiter
    // b and target a. With one bracket missing, the whole word is the target. Plain types fill the
    // target too: int gives int.
    const std::vector<Case> cases = {
        {"@strings", true, false, "", "strings"}, {"@strings[,]", true, true, ",", "strings"},
        {"[ | ]", false, true, " | ", ""},        {"[;]", false, true, ";", ""},
        {"int", false, false, "", "int"},         {"list[]", false, true, "", "list"},
        {"a[b]c[d]", false, true, "b", "a"},      {"x]", false, false, "", "x]"},
        {"[x", false, false, "", "[x"},           {"@", true, false, "", ""},
        {"@@s", true, false, "", "@s"},           {"", false, false, "", ""},
    };
    for (const Case& c : cases) {
        const auto info = ContentLoader::GetTypeInfo(c.word);
        EXPECT_EQ(info.IsPointer, c.pointer) << c.word;
        EXPECT_EQ(info.IsArray, c.array) << c.word;
        EXPECT_EQ(info.Delimiter, c.delimiter) << c.word;
        EXPECT_EQ(info.PointerTarget, c.target) << c.word;
    }
    // A first ] ahead of the first [ is an error even when a proper pair follows, as in a]b[c].
    for (const char* word : {"]x[", "@][", "a]b[c]"}) {
        EXPECT_THROW(ContentLoader::GetTypeInfo(word), ContentParseError) << word;
    }
}

}  // namespace
