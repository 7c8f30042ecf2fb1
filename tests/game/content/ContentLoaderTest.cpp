/*
 * Runs content text through the parser and ContentLoader::ExpandInDataStore, then reads the
 * outcome back by path from a store that belongs to the fixture. The first tests follow cells,
 * lists and links between sheets. The middle ones contain sheets and links that the loader
 * refuses, and expect a logged error while the rest still loads. The last two watch listeners:
 * when they are called, and what has been stored and notified once an exception ends the
 * expansion.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ContentTestSupport.h"
#include "game/content/ContentLoader.h"
#include "game/content/ContentParser.h"
#include "skeinworks/client/data/ListenerTarget.h"

namespace {

using ContentTesting::Texts;
using engine::LogLevel;
using TessaroContent::ContentLoader;
using TessaroContent::ContentParseError;
using TessaroContent::ContentParser;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Strings in two languages, and levels with a pointer, a plain list, a pointer list and an
// empty pointer cell.
const std::string kContent =
    "#strings\n"
    "id\ten\tes\n"
    "string\tstring\tstring\n"
    "lvl_a\tAlpha\tAlfa\n"
    "lvl_b\tBeta\t\n"
    "#themes\n"
    "id\n"
    "string\n"
    "theme_1\n"
    "#levels\n"
    "id\tnumber\tfilename\tlevelname\ttags\tfriends\ttheme\n"
    "int\tint\tstring\t@strings\t[;]\t@levels[,]\t@themes\n"
    "1\t1\tlevel_001\tlvl_a\ta;;b\t2, ,3\ttheme_1\n"
    "2\t2\tlevel_002\tlvl_b\t\t\t\n"
    "3\t3\tlevel_003\tlvl_a \tx\t 1 \ttheme_1\n"
    "#configs\n"
    "id\ttype\tvalue\tnote\n"
    "string\ttype\tconfig\tstring\n"
    "speed\tint\t3\tfast\n"
    "list\t[;]\ta;b\t\n"
    "first\t@levels\t1\t\n";

class ContentLoaderTest : public ContentTesting::ContentTest {
protected:
    // ParseFull finishes before the expansion begins, so a parse error would leave the store
    // untouched.
    void Expand(std::string_view text) {
        ContentLoader::ExpandInDataStore(store, ContentParser::ParseFull(text),
                                         ContentLoader::DataPath);
    }
    std::string Text(const std::string& path) const { return store.Get<std::string>(path); }
    Texts List(const std::string& path) const { return store.Get<Texts>(path); }

    Skein::DataStore store{"content-tests"};
};

TEST_F(ContentLoaderTest, CellsAreStoredByRowAndColumn) {
    Expand(kContent);
    EXPECT_EQ(List("content.levels"), Texts({"1", "2", "3"}));
    EXPECT_EQ(store.GetElementIds("content.levels"), Texts({"1", "2", "3"}));
    EXPECT_EQ(store.GetElementIds("content.strings"), Texts({"lvl_a", "lvl_b"}));
    // Level 3 names "lvl_a " with a trailing blank, which matches no strings row, so its id reads
    // as empty. Level 1's friends "2, ,3" split into three entries: 0 links to row 2, 1 is blank
    // and 2 links to row 3. Level 3's " 1 " is trimmed to 1, and friends.0.levelname.en then
    // passes two links to reach Alpha.
    const std::map<std::string, std::string> texts = {
        {"content.levels.2.filename", "level_002"},
        {"content.levels.2.id", "2"},
        {"content.levels.3.number", "3"},
        {"content.strings.lvl_b.en", "Beta"},
        {"content.strings.lvl_b.es", ""},
        {"content.levels.1.levelname.id", "lvl_a"},
        {"content.levels.1.levelname.en", "Alpha"},
        {"content.levels.1.levelname.es", "Alfa"},
        {"content.levels.1.theme.id", "theme_1"},
        {"content.levels.3.levelname.id", ""},  // a single pointer is taken untrimmed
        {"content.levels.2.theme.id", ""},
        {"content.levels.1.friends.0.filename", "level_002"},
        {"content.levels.1.friends.1.filename", ""},
        {"content.levels.1.friends.2.filename", "level_003"},
        {"content.levels.3.friends.0.levelname.en", "Alpha"},  // list items are trimmed
    };
    for (const auto& [path, text] : texts) {
        EXPECT_EQ(Text(path), text) << path;
    }
    EXPECT_EQ(List("content.levels.1.tags"), Texts({"a", "", "b"}));
    // Splitting an empty cell gives one empty item, not an empty list. For the same reason the
    // empty friends cell of row 2 still has the single entry 0.
    EXPECT_EQ(List("content.levels.2.tags"), Texts({""}));
    EXPECT_EQ(List("content.levels.1.friends"), Texts({"0", "1", "2"}));
    EXPECT_EQ(store.GetElementIds("content.levels.1.friends"), Texts({"0", "1", "2"}));
    EXPECT_EQ(List("content.levels.2.friends"), Texts({"0"}));
    EXPECT_TRUE(store.GetInfo("content.levels.1.friends.0").IsLink);
    EXPECT_FALSE(store.GetInfo("content.levels.1.friends.1").IsLink);
    EXPECT_TRUE(store.GetInfo("content.levels.1.friends.2").IsLink);
    EXPECT_EQ(store.GetInfo("content.levels.1.levelname").LinkPath, "content.strings.lvl_a");

    // An empty pointer cell points at no row: no link and nothing below the target sheet.
    EXPECT_FALSE(store.GetInfo("content.levels.2.theme").IsLink);
    EXPECT_FALSE(store.GetInfo("content.levels.2.theme").HasData);
    for (const auto& entry : store.List("content.themes")) {
        EXPECT_EQ(entry.Name, "theme_1");
    }
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
}

// The types line gives the columns their roles: the one typed "type" holds each row's own type
// word, the one typed "config" its value. The value sits directly at the row's path with no column
// name, so "first", with type @levels and value 1, is itself a link and first.filename reads
// level_001.
TEST_F(ContentLoaderTest, ConfigSheetsStoreOneValuePerRowTypedByTheRow) {
    Expand(kContent);
    EXPECT_EQ(List("content.configs"), Texts({"speed", "list", "first"}));
    EXPECT_EQ(Text("content.configs.speed"), "3");
    EXPECT_EQ(store.Get<int>("content.configs.speed"), 3);
    EXPECT_EQ(List("content.configs.list"), Texts({"a", "b"}));
    EXPECT_EQ(Text("content.configs.first.filename"), "level_001");
    EXPECT_FALSE(store.GetInfo("content.configs.speed.note").HasData) << "other columns stay out";
    EXPECT_FALSE(store.GetInfo("content.configs.speed.id").HasData);
}

// The column typed "type" makes noconfig a config sheet, but it has no column typed "config". Both
// sheets are refused as a whole, so not even their row ids are stored, and the levels sheet after
// them must still load.
TEST_F(ContentLoaderTest, SheetsThatCannotBeStoredAreLoggedAndLeftOut) {
    Expand(
        "#noid\nname\nstring\nx\n"
        "#noconfig\nid\tkind\tvalue\nstring\ttype\tstring\nspeed\tint\t3\n"
        "#levels\nid\tfilename\nint\tstring\n1\tlevel_001\n");
    EXPECT_THAT(Logged(LogLevel::Error),
                ElementsAre("Error loading sheet noid: Missing id column",
                            "Error loading sheet noconfig: Missing config column"));
    EXPECT_TRUE(store.List("content.noid").empty());
    EXPECT_TRUE(store.List("content.noconfig").empty());
    EXPECT_FALSE(store.GetInfo("content.noconfig").HasData);
    EXPECT_EQ(Text("content.levels.1.filename"), "level_001");
}

TEST_F(ContentLoaderTest, ALinkCycleIsLoggedWithItsCellAndTheRestLoads) {
    Expand(
        "#levels\n"
        "id\tnext\tpath\n"
        "int\t@levels\t@levels[,]\n"
        "1\t1.next\t2,1.path.1\n"
        "2\t3.next\t\n"
        "3\t2.next\t\n"
        "4\t1\t1\n"
        "#themes\nid\nstring\ntheme_1\n");
    // The order shows that cells are linked row by row. 1.next and 1.path.1 point at themselves
    // and are refused at once. 2.next may link to 3.next, which is no link yet; 3.next back to
    // 2.next would close the loop, so row 3 gets the error. Going column by column would report
    // 3.next before 1.path.1.
    const Texts errors = Logged(LogLevel::Error);
    ASSERT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
    EXPECT_THAT(errors[0], HasSubstr("Error loading sheet levels, cell 1.next: "));
    EXPECT_THAT(errors[1], HasSubstr("Error loading sheet levels, cell 1.path.1: "));
    EXPECT_THAT(errors[2], HasSubstr("Error loading sheet levels, cell 3.next: "));
    EXPECT_EQ(List("content.levels"), Texts({"1", "2", "3", "4"}));
    EXPECT_EQ(Text("content.levels.4.next.id"), "1");
    EXPECT_EQ(Text("content.levels.1.path.0.id"), "2");
    // The refused item keeps its place in the list, so the indices of other items do not shift.
    EXPECT_EQ(List("content.levels.1.path"), Texts({"0", "1"}));
    // 2.next is a valid link, but it leads to the refused 3.next, which has no row behind it, so
    // the id is empty.
    EXPECT_EQ(Text("content.levels.2.next.id"), "");
    EXPECT_EQ(Text("content.levels.3.id"), "3");
    // A refused cell is no link, and the sheets after the refusal load as well.
    EXPECT_FALSE(store.GetInfo("content.levels.1.next").IsLink);
    EXPECT_FALSE(store.GetInfo("content.levels.3.next").IsLink);
    EXPECT_EQ(List("content.themes"), Texts({"theme_1"}));
}

TEST_F(ContentLoaderTest, EveryListenerRunsOnceAfterTheWholeContentIsStored) {
    ContentTesting::ListenerScope scope;
    std::map<std::string, Texts> calls;
    const Texts paths = {"content.levels", "content.levels.1.filename",
                         "content.levels.1.levelname.en", "content.levels.1.friends.0.number",
                         "content.configs.speed"};
    for (const std::string& path : paths) {
        store.AddListener(
            path,
            Skein::Callback<std::string>::Wrap(
                [&calls, path](std::string value) { calls[path].push_back(std::move(value)); },
                &scope),
            false);
    }
    Expand(kContent);
    const std::map<std::string, Texts> expected = {
        {"content.levels", {"[1, 2, 3]"}},
        {"content.levels.1.filename", {"level_001"}},
        {"content.levels.1.levelname.en", {"Alpha"}},
        // The store also calls a listener below a new link at once when it re-attaches it;
        // row 2 is not stored yet at that point.
        {"content.levels.1.friends.0.number", {"", "2"}},
        {"content.configs.speed", {"3"}},
    };
    // Comparing the whole map also catches a repeated call and a listener that was not called.
    EXPECT_EQ(calls, expected);
}

TEST_F(ContentLoaderTest, AnUnreadableTypeWordEndsTheExpansionWithItsPlace) {
    ContentTesting::ListenerScope scope;
    int calls = 0;
    store.AddListener("content.a.1.id", Skein::Callback<>::Wrap([&calls] { ++calls; }, &scope),
                      false);
    const std::string text =
        "#a\nid\nt\n1\n"
        "#b\nid\tv\nint\t]x[\n1\tv\n"
        "#c\nid\tkind\tvalue\nstring\ttype\tconfig\nspeed\t][\t3\n";
    // Sheet a is stored before b is reached. Sheet b fails at column v before its id cell is
    // written, so b.1.id has no data.
    try {
        Expand(text);
        ADD_FAILURE() << "no error";
    } catch (const ContentParseError& error) {
        EXPECT_THAT(error.what(), HasSubstr("content sheet \"b\", column \"v\""));
    }
    // The exception must not leave notifications paused. PauseDepth is read without naming a
    // store, so a leftover pause would not end with this fixture's store.
    EXPECT_EQ(Skein::ListenerTarget::PauseDepth(), 0) << "the batch is closed";
    EXPECT_EQ(calls, 1) << "what came before the error is stored and notified";
    EXPECT_FALSE(store.GetInfo("content.b.1.id").HasData);

    // Sheet c needs a run of its own, as the exception from b ends the expansion. In a config
    // sheet the type word belongs to a row, so the message names the row instead of a column.
    try {
        Expand("#c\nid\tkind\tvalue\nstring\ttype\tconfig\nspeed\t][\t3\n");
        ADD_FAILURE() << "no error";
    } catch (const ContentParseError& error) {
        EXPECT_THAT(error.what(), HasSubstr("content sheet \"c\", row \"speed\""));
    }
}

}  // namespace
