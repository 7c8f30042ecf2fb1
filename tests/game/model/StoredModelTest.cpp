/*
 * Checks how the game's model types behave when kept in a DataStore. Boards and grids are stored
 * as shared pointers, so readers get the same object, while plain values such as the dimensions
 * are copied. Reading a path that holds nothing gives a new default object, not a null pointer.
 * Other tests cover change notices, the expansion of a spot into one path per field, and
 * enumerations kept as text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/BoardDimensions.h"
#include "game/model/BoardState.h"
#include "game/model/ConsentState.h"
#include "game/model/ControlsType.h"
#include "game/model/GuessResult.h"
#include "game/model/Highlight.h"
#include "game/model/OptionsMenu.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/model/SpotData.h"
#include "game/model/SpotStateGrid.h"
#include "game/model/TutorialSteps.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

using Skein::Callback;
using Paths = RuntimeGameDataPaths;
using GridPtr = std::shared_ptr<SpotStateGrid>;

// GoogleTest builds the fixture anew for each test, so every test has a store object of its own.
class StoredModel : public ::testing::Test {
protected:
    Skein::DataStore store{"model-test"};
};

// Takes rows first, as At does, and swaps them for the grid's constructor, which takes columns
// first.
GridPtr MakeGrid(int rows, int cols) {
    return std::make_shared<SpotStateGrid>(cols, rows);
}

// The first comparison is between pointers, so it proves that the very same board comes back and
// not an equal copy.
TEST_F(StoredModel, TheBoardIsSharedAndAnEmptyPathReadsAsANewBoard) {
    auto board = std::make_shared<BoardState>(Grid<SpotData>(2, 1));
    store.Set(Paths::BOARD, board);
    EXPECT_EQ(store.Get<std::shared_ptr<BoardState>>(Paths::BOARD), board);

    const auto fresh = store.Get<std::shared_ptr<BoardState>>("game.nothing");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Width(), 0);
    EXPECT_EQ(fresh->Height(), 1);
}

// The store must not skip the second Set because the pointer is unchanged: code edits the grid in
// place and stores it again to announce the edit.
TEST_F(StoredModel, StoringTheSameGridAgainAfterAnInPlaceChangeNotifiesWithTheChange) {
    const GridPtr grid = MakeGrid(2, 3);
    store.Set(Paths::SPOT_STATES, grid);

    std::vector<GridPtr> heard;
    bool revealedWhenHeard = false;
    // Added with false after the grid was stored, so the single call counted below can only come
    // from the later Set.
    store.AddListener(Paths::SPOT_STATES, Callback<GridPtr>::Wrap([&](GridPtr current) {
                          heard.push_back(current);
                          revealedWhenHeard = current->At(1, 2).isRevealed;
                      }),
                      false);

    const GridPtr read = store.Get<GridPtr>(Paths::SPOT_STATES);
    ASSERT_EQ(read, grid);
    // The state's members refer to the grid's own storage, so writing through this const object
    // changes the grid at once, before Set is called.
    const SpotState live = read->At(1, 2);
    live.isRevealed = true;
    live.showColor = true;
    live.showColorTime = 0.2;
    live.hint = HintType::Some;
    store.Set(Paths::SPOT_STATES, read);

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], grid);
    EXPECT_TRUE(revealedWhenHeard);
    EXPECT_EQ(store.Get<GridPtr>(Paths::SPOT_STATES)->At(1, 2).hint, HintType::Some);
    EXPECT_EQ(&grid->At(1, 2).hint, &live.hint) << "a state handed out stays the grid's live state";
    EXPECT_FALSE(grid->At(0, 0).isRevealed);
}

TEST_F(StoredModel, AnEmptyGridPathReadsAsAnEmptyGrid) {
    const GridPtr grid = store.Get<GridPtr>(Paths::SPOT_STATES);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Size(), 0u);
}

// SetAndExpand keeps the whole spot at the path and also writes each field beneath it, so
// "game.selected_spot.row" can be read alone. Numbers also read as text, 7 as "7".
TEST_F(StoredModel, ASelectedSpotExpandsIntoItsFieldsInDeclarationOrder) {
    auto spot = std::make_shared<SpotData>();
    spot->color = {0.25f, 0.5f, 0.75f, 1};
    spot->row = 4;
    spot->col = 7;
    store.SetAndExpand(Paths::SELECTED_SPOT, spot);

    EXPECT_EQ(store.GetElementIds(Paths::SELECTED_SPOT),
              (std::vector<std::string>{"isEmpty", "color", "row", "col"}));
    EXPECT_EQ(store.Get<std::shared_ptr<SpotData>>(Paths::SELECTED_SPOT), spot);
    EXPECT_FALSE(store.Get<bool>("game.selected_spot.isEmpty"));
    EXPECT_EQ(store.Get<engine::Color>("game.selected_spot.color"), spot->color);
    EXPECT_EQ(store.Get<int>("game.selected_spot.row"), 4);
    EXPECT_EQ(store.Get<int>("game.selected_spot.col"), 7);
    EXPECT_EQ(store.Get<std::string>("game.selected_spot.col"), "7");

    // Expanding a second spot must overwrite the old fields: row goes from 4 back to the default
    // 0.
    auto empty = std::make_shared<SpotData>();
    empty->isEmpty = true;
    store.SetAndExpand(Paths::SELECTED_SPOT, empty);
    EXPECT_TRUE(store.Get<bool>("game.selected_spot.isEmpty"));
    EXPECT_EQ(store.Get<int>("game.selected_spot.row"), 0);
}

TEST_F(StoredModel, ValueTypesAreCopiedInAndOut) {
    BoardDimensions dimensions;
    dimensions.BoardBounds = {{1, 2, 3}, {4, 5, 6}};
    dimensions.SpotSize = {0.5f, 0.25f};
    dimensions.Width = 8;
    dimensions.Height = 12;
    store.Set(Paths::DIMENSIONS, dimensions);
    // Copied before Width changes to 99, so the comparison fails if the store still refers to the
    // caller's object.
    const BoardDimensions stored = dimensions;
    dimensions.Width = 99;
    EXPECT_EQ(store.Get<BoardDimensions>(Paths::DIMENSIONS), stored);
    EXPECT_EQ(store.Get<BoardDimensions>("game.nothing"), BoardDimensions{}) << "all zero";

    const std::vector<Highlight> highlights = {{0, 1, 2.0}, {1, 1, 2.1}};
    store.Set(Paths::HIGHLIGHTS, std::make_shared<std::vector<Highlight>>(highlights));
    // Highlights are held through a shared pointer, so the pointer is followed to compare
    // contents.
    EXPECT_EQ(*store.Get<std::shared_ptr<std::vector<Highlight>>>(Paths::HIGHLIGHTS), highlights);
}

// Stored settings hold enumerations as member names, so the names must read back.
template <class E>
void ExpectStoredByName(Skein::DataStore& store, const char* name, E value) {
    // Checks both directions at one path: a value reads back as its name, then the name as its
    // value.
    store.Set("setting", value);
    EXPECT_EQ(store.Get<std::string>("setting"), name);
    store.Set("setting", name);
    EXPECT_EQ(store.Get<E>("setting"), value) << name;
    store.Set("setting", "");
    EXPECT_EQ(static_cast<int>(store.Get<E>("setting")), 0) << "empty text reads as 0";
}

// The text is the exact member name, lower case included, so renaming a member changes what is
// stored and makes this test fail. "None" belongs to both HintType and OptionsMenu; the type asked
// for in Get decides which one is meant.
TEST_F(StoredModel, EnumerationsAreStoredByMemberName) {
    ExpectStoredByName(store, "Correct", GuessResult::Correct);
    ExpectStoredByName(store, "Incorrect", GuessResult::Incorrect);
    ExpectStoredByName(store, "Invalid", GuessResult::Invalid);
    ExpectStoredByName(store, "None", HintType::None);
    ExpectStoredByName(store, "Some", HintType::Some);
    ExpectStoredByName(store, "All", HintType::All);
    ExpectStoredByName(store, "Touch", ControlsType::Touch);
    ExpectStoredByName(store, "Mouse", ControlsType::Mouse);
    ExpectStoredByName(store, "Gamepad", ControlsType::Gamepad);
    ExpectStoredByName(store, "None", OptionsMenu::None);
    ExpectStoredByName(store, "Audio", OptionsMenu::Audio);
    ExpectStoredByName(store, "Graphics", OptionsMenu::Graphics);
    ExpectStoredByName(store, "Codes", OptionsMenu::Codes);
    ExpectStoredByName(store, "Unknown", ConsentState::Unknown);
    ExpectStoredByName(store, "Granted", ConsentState::Granted);
    ExpectStoredByName(store, "Denied", ConsentState::Denied);
    ExpectStoredByName(store, "selectcolor", TutorialSteps::selectcolor);
    ExpectStoredByName(store, "startingpoint", TutorialSteps::startingpoint);
    ExpectStoredByName(store, "clickspot", TutorialSteps::clickspot);
    ExpectStoredByName(store, "spotsdiscovered", TutorialSteps::spotsdiscovered);
    ExpectStoredByName(store, "complete", TutorialSteps::complete);
}

}  // namespace
