/*
 * Looks up levels by number or id in the five rows that the shared fixture writes to the default
 * data store, and checks the entry, validity, neighbours and theme that come back. The lookups are
 * static calls on LevelCatalogue. The level count in Vars::LevelFinal is filled by a
 * LevelController at its first frame, so the navigation test adds one and runs a frame before it
 * asks for neighbours.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "LevelContentTest.h"
#include "game/controllers/level/LevelCatalogue.h"
#include "game/controllers/level/LevelController.h"
#include "game/controllers/level/ThemeController.h"
#include "game/model/LevelInfoVO.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

class Catalogue : public LevelTesting::LevelContentTest {};

// The tuple holds references, so `info` must live until the comparison is over. A field left out
// here goes unchecked.
auto Fields(const LevelInfoVO& info) {
    return std::tie(info.Number, info.Name, info.Difficulty, info.Filename, info.Levelname,
                    info.Collection, info.Xstart, info.Ystart, info.LevelCompleted);
}

TEST_F(Catalogue, AnEntryHoldsItsRowWithTheNameInTheChosenLanguage) {
    // Level 2's name is shown in German: the entry must read it through LocalStrings.
    Skein::DataStore::Instance().Link("content.strings.lvl_second.de", "LocalStrings.lvl_second");
    struct Case {
        int level;
        LevelInfoVO expected;
    };
    // Row 3 has blank start cells, which read as 0. Row 4 exists and keeps its number although its
    // other cells are blank; 99 and -1 have no row and give a default entry, not null.
    const std::vector<Case> cases = {
        {1, {1, "First Light", "easy", "level_01", "First Light", "basics", 3, 2, false}},
        {2, {2, "Zweiter Wind", "medium", "level_02", "Zweiter Wind", "basics", 0, 0, false}},
        {3, {3, "Third Eye", "hard", "level_03", "Third Eye", "basics", 0, 0, false}},
        {4, {4, "", "", "", "", "", 0, 0, false}},
        {5, {5, "Hidden Garden", "hard", "secret_01", "Hidden Garden", "hidden", 1, 1, false}},
        {99, {}},
        {-1, {}},
    };
    AddController();
    for (const Case& c : cases) {
        const auto info = LevelCatalogue::LoadLevelInfo(c.level);
        ASSERT_NE(info, nullptr) << c.level;
        EXPECT_EQ(Fields(*info), Fields(c.expected)) << c.level;
    }
    // Compares the pointers, not the contents. Both results live until the comparison ends, so
    // equal addresses would mean one shared entry.
    EXPECT_NE(LevelCatalogue::LoadLevelInfo(1), LevelCatalogue::LoadLevelInfo(1))
        << "a new entry each time";
    EXPECT_TRUE(logger->errors.empty() && logger->warnings.empty());
}

TEST_F(Catalogue, TheLevelCountIsTakenBeforeTheFirstFrameRowsWithoutPictureIncluded) {
    LevelController& controller = AddController();
    EXPECT_EQ(LevelController::Instance, &controller) << "registered when created";
    EXPECT_EQ(Vars::LevelFinal, 0);
    Frame();
    EXPECT_EQ(Vars::LevelFinal, 5);
}

TEST_F(Catalogue, ALevelIsValidExactlyWhenItsRowNamesAPicture) {
    // Ids are compared as text, so "01" is not row "1", and "1.filename" must not pass as a path
    // to a cell below row 1.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"1", true},  {"3", true},   {"5", true}, {"4", false},  {"6", false},
        {"0", false}, {"-1", false}, {"", false}, {"01", false}, {"1.filename", false},
    };
    for (const auto& [level, valid] : cases) {
        EXPECT_EQ(LevelCatalogue::IsValidLevelID(level), valid) << '"' << level << '"';
    }
}

TEST_F(Catalogue, NavigationStopsAtRowsWithoutPictureAndWrapsBackToTheLast) {
    AddController();
    Frame();
    ASSERT_EQ(Vars::LevelFinal, 5);
    // Stepping past either end with plain arithmetic would overflow, so both limits are tried.
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int level;
        bool hasPrevious;
        int previous;
        int next;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {1, false, 5, 2},  // the first level goes back to the last row
        {2, true, 1, 3},
        {3, true, 2, 0},   // the row after level 3 has no picture
        {5, false, 5, 0},  // the last row, after the row without picture
        {0, false, 5, 1},
        {kMax, false, 5, 0},  // no level number lies beyond the ends of int
        {kMin, false, 5, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(LevelCatalogue::HasPrevLevel(c.level), c.hasPrevious) << c.level;
        // With no usable row before it, a level goes back to the counted last one: 5 follows the
        // pictureless row 4, so its previous level is 5 itself. GetNextLevel gives 0 instead.
        EXPECT_EQ(LevelCatalogue::GetPreviousLevel(c.level), c.previous) << c.level;
        EXPECT_EQ(LevelCatalogue::GetNextLevel(c.level), c.next) << c.level;
    }
}

TEST_F(Catalogue, ALevelsThemeComesThroughItsPointerAndBecomesTheThemeInPlay) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "theme_warm"}, {3, "theme_cool"}, {4, "theme_secret"}, {5, "theme_secret"}, {99, ""},
    };
    for (const auto& [level, theme] : cases) {
        EXPECT_EQ(LevelCatalogue::GetTheme(level), theme) << level;
    }
    // The callback writes here by reference, so the list is declared before `owner` and outlives
    // it.
    std::vector<std::string> heard;
    const LevelTesting::ListenerScope owner;
    Skein::DataStore::Instance().AddListener(
        "ui.theme",
        Skein::Callback<std::string>::Wrap([&](std::string theme) { heard.push_back(theme); },
                                           &owner),
        false);
    ThemeController::SetTheme(LevelCatalogue::GetTheme(5));
    EXPECT_EQ(Vars::Theme(), "theme_secret");
    // One entry means one call for the one change, and none at registration.
    EXPECT_EQ(heard, std::vector<std::string>{"theme_secret"});
}

}  // namespace
