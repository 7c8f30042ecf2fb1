/*
 * Checks how picking a colour moves the palette index, stores the chosen colour and recomputes the
 * hints on the board. The fixture lays out one isolated column per colour, so the hint figures
 * tell which colour they were computed for. A typical test sets the palette and the index, marks
 * the hints stale, runs one ColorController call and then reads the index, the stored colour, the
 * number of stores and the hints. Palette, index, selected colour and tutorial step are shared
 * state in Vars, so a case sets those it depends on before it acts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "RulesTestSupport.h"
#include "game/controllers/ColorController.h"
#include "game/model/RuntimeGameDataPaths.h"

namespace {

using Rules::RulesTest;

// The position in this list is the palette index, and colour i fills column 2 * i of the fixture's
// board, so the order must match the letters given to Build.
const std::vector<engine::Color> kFive = {Rules::Palette().at('r'), Rules::Palette().at('g'),
                                          Rules::Palette().at('b'), Rules::Palette().at('y'),
                                          Rules::Palette().at('w')};
// A count no hint computation gives: it stays where the hints were not recomputed.
constexpr int kStale = -1;

// Gives the store listener a lifetime to depend on: alive_ holds the strong reference, so the weak
// token expires when the owner is destroyed.
class StoreListenerOwner final : public Skein::IListenerOwner {
public:
    std::weak_ptr<const void> LivenessToken() const override { return alive_; }

private:
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

class ColorSelection : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // Each colour of kFive is a column of two spots between empty columns, so only the
        // spots of the colour the hints were computed for see a neighbour of that colour.
        Build({"r.g.b.y.w", "r.g.b.y.w"});
        UncoverAll();
        Vars::colorPickerColorIndex = 0;
        Skein::DataStore::Instance().AddListener(
            RuntimeGameDataPaths::COLOR_SELECTED,
            Skein::Callback<>::Wrap([this] { ++stores; }, &owner), false);
    }
    // The index is static, so without this a position such as 4 would carry over into the next
    // test.
    void TearDown() override {
        RulesTest::TearDown();
        Vars::colorPickerColorIndex = 0;
    }

    // Copies the first size colours of kFive, so size may be 0 to 5; 0 gives an empty list rather
    // than a null one.
    void UsePalette(std::size_t size) {
        Vars::SetColorsList(std::make_shared<std::vector<engine::Color>>(
            kFive.begin(), kFive.begin() + static_cast<std::ptrdiff_t>(size)));
    }
    // Call it last before the action under test: it also sets the store count to 0, which drops
    // stores made by the setup itself, such as the one from SetColorSelected.
    void MarkHintsStale() {
        // SpotState refers into the grid, so writing through this by-value copy changes the grid's
        // own figures.
        for (const SpotState state : *Vars::SpotStates()) {
            state.currentColorNeighbors = kStale;
        }
        stores = 0;
    }
    bool AnyStale() {
        for (const SpotState& state : *Vars::SpotStates()) {
            if (state.currentColorNeighbors == kStale) {
                return true;
            }
        }
        return false;
    }
    // The index in kFive of the colour whose spots the hints show, or -1 for none.
    int HintedColour() {
        for (int i = 0; i < static_cast<int>(kFive.size()); ++i) {
            // Yellow, index 3, is read at (0, 6). A stale -1 is not above 0 and so counts as no
            // hint.
            if (State(0, 2 * i).currentColorNeighbors > 0) {
                return i;
            }
        }
        return -1;
    }

    int stores = 0;
    // Declared after stores, so it is destroyed first and its token has expired before the counter
    // goes away.
    StoreListenerOwner owner;
};

// One call with the index before and after it. While the palette has colours, expected also picks
// the colour out of kFive, so there it must lie in 0 to 4.
struct Selection {
    std::string name;
    std::size_t paletteSize;
    std::int32_t start;
    std::function<void()> select;
    std::int32_t expected;
};

TEST_F(ColorSelection, IndicesWrapOnceAtEitherEndAndTheColourIsStoredWithItsHints) {
    // Added to a start of 4 this leaves the int32 range. Its negative minus 1 needs the start of
    // -1 to do the same below, because 0 plus that value would still fit.
    const std::int32_t maxOffset = std::numeric_limits<std::int32_t>::max();
    // An index past either end goes to the opposite end, however far out it is: 2 + 10 = 12 gives
    // 0 and 2 - 10 = -8 gives 4, where a modulo by 5 would give 2 for both.
    const std::vector<Selection> cases = {
        {"past the last", 5, 4, [] { ColorController::ChangeColor(1); }, 0},
        {"before the first", 5, 0, [] { ColorController::ChangeColor(-1); }, 4},
        {"far forward, no modulo", 5, 2, [] { ColorController::ChangeColor(10); }, 0},
        {"far back, no modulo", 5, 2, [] { ColorController::ChangeColor(-10); }, 4},
        {"next", 5, 1, [] { ColorController::NextColor(); }, 2},
        {"previous", 5, 3, [] { ColorController::PreviousColor(); }, 2},
        {"beyond the int32 range", 5, 4, [=] { ColorController::ChangeColor(maxOffset); }, 0},
        // An empty palette left the index at -1.
        {"below the int32 range", 5, -1, [=] { ColorController::ChangeColor(-maxOffset - 1); }, 4},
        {"set inside", 5, 0, [] { ColorController::SetColor(3); }, 3},
        {"set below 0", 5, 2, [] { ColorController::SetColor(-7); }, 4},
        {"set past the end", 5, 2, [] { ColorController::SetColorIndex(5); }, 0},
        {"one colour, next", 1, 0, [] { ColorController::NextColor(); }, 0},
        {"one colour, previous", 1, 0, [] { ColorController::PreviousColor(); }, 0},
    };
    for (const Selection& c : cases) {
        UsePalette(c.paletteSize);
        Vars::colorPickerColorIndex = c.start;
        // Several cases in a row expect index 0, so the colour is overwritten first; otherwise the
        // result of the case before could pass for this one.
        Vars::SetColorSelected(Rules::Palette().at('.'));
        MarkHintsStale();
        c.select();
        EXPECT_EQ(Vars::colorPickerColorIndex, c.expected) << c.name;
        EXPECT_EQ(Vars::colorSelected(), kFive[static_cast<std::size_t>(c.expected)]) << c.name;
        EXPECT_EQ(stores, 1) << c.name;
        EXPECT_EQ(HintedColour(), c.expected) << c.name;
        EXPECT_FALSE(AnyStale()) << c.name << ": every spot's hints were recomputed";
    }
}

// With one colour, the next index 1 wraps to 0 and the colour stays the same. The store and the
// recomputation must still happen, so a shortcut for an unchanged colour would fail here.
TEST_F(ColorSelection, SelectingTheOnlyColourAgainStoresItAndRecomputesTheHints) {
    UsePalette(1);
    ColorController::SetColor(0);
    for (int step = 0; step < 2; ++step) {
        MarkHintsStale();
        ColorController::NextColor();
        EXPECT_EQ(stores, 1) << step;
        EXPECT_EQ(HintedColour(), 0) << step;
    }
}

// With no colours the last index is 0 - 1 = -1, so a step below the start lands on -1, while 0 is
// already past the end and wraps to 0. Colour, store and hints stay untouched, because there is no
// colour to take.
TEST_F(ColorSelection, AnEmptyPaletteKeepsOnlyTheIndex) {
    UsePalette(0);
    const std::vector<Selection> cases = {
        {"step below 0", 0, 0, [] { ColorController::ChangeColor(-1); }, -1},
        {"further below", 0, -1, [] { ColorController::PreviousColor(); }, -1},
        {"step up from -1", 0, -1, [] { ColorController::NextColor(); }, 0},
        {"set", 0, 0, [] { ColorController::SetColor(3); }, 0},
        {"set below 0", 0, 0, [] { ColorController::SetColorIndex(-2); }, -1},
    };
    for (const Selection& c : cases) {
        Vars::colorPickerColorIndex = c.start;
        Vars::SetColorSelected(Rules::Palette().at('g'));
        MarkHintsStale();
        c.select();
        EXPECT_EQ(Vars::colorPickerColorIndex, c.expected) << c.name;
        EXPECT_EQ(Vars::colorSelected(), Rules::Palette().at('g')) << c.name;
        EXPECT_EQ(stores, 0) << c.name;
        EXPECT_EQ(State(0, 0).currentColorNeighbors, kStale) << c.name;
    }
}

// The hints are left as they were: (0, 6) belongs to index 3, the colour selected before, and
// keeps its stale mark.
TEST_F(ColorSelection, ResetSelectsOpaqueBlackWithoutHints) {
    UsePalette(5);
    ColorController::SetColor(3);
    MarkHintsStale();
    ColorController::Reset();
    EXPECT_EQ(Vars::colorSelected(), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(Vars::colorPickerColorIndex, 0);
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(State(0, 6).currentColorNeighbors, kStale);
}

struct TutorialCase {
    std::string name;
    TutorialSteps step;
    std::size_t paletteSize;
    std::function<void()> select;
    TutorialSteps after;
};

// A relative step moves the tutorial on from selectcolor even when a palette of one colour leads
// back to the same colour; SetColor and SetColorIndex do not. At clickspot a relative step leaves
// the tutorial where it is.
TEST_F(ColorSelection, OnlyARelativeStepCompletesTheColourStepOfTheTutorial) {
    const std::vector<TutorialCase> cases = {
        {"next", TutorialSteps::selectcolor, 5, [] { ColorController::NextColor(); },
         TutorialSteps::startingpoint},
        {"previous, wrapping", TutorialSteps::selectcolor, 5,
         [] { ColorController::PreviousColor(); }, TutorialSteps::startingpoint},
        {"far", TutorialSteps::selectcolor, 5, [] { ColorController::ChangeColor(-10); },
         TutorialSteps::startingpoint},
        {"back to the same colour", TutorialSteps::selectcolor, 1,
         [] { ColorController::NextColor(); }, TutorialSteps::startingpoint},
        {"set", TutorialSteps::selectcolor, 5, [] { ColorController::SetColor(1); },
         TutorialSteps::selectcolor},
        {"set index", TutorialSteps::selectcolor, 5, [] { ColorController::SetColorIndex(2); },
         TutorialSteps::selectcolor},
        {"a later step", TutorialSteps::clickspot, 5, [] { ColorController::NextColor(); },
         TutorialSteps::clickspot},
    };
    for (const TutorialCase& c : cases) {
        UsePalette(c.paletteSize);
        Vars::colorPickerColorIndex = 0;
        Vars::SetCurrentTutorialStep(c.step);
        // Cleared right before the action, so calls recorded during the setup do not count.
        analytics->ClearCalls();
        c.select();
        EXPECT_EQ(Vars::CurrentTutorialStep(), c.after) << c.name;
        EXPECT_TRUE(analytics->Calls().empty())
            << c.name << ": nothing is reported during the tutorial";
        EXPECT_FALSE(Vars::PostTutorialSpin()) << c.name;
    }
}

// PostTutorialSpin keeps the report to a single one: the first relative step logs and sets the
// flag, and the two that follow log nothing. Setting an index directly neither logs nor sets it.
TEST_F(ColorSelection, TheFirstRelativeStepAfterTheTutorialIsReportedOnce) {
    UsePalette(5);
    analytics->ClearCalls();
    ColorController::SetColor(2);
    ColorController::SetColorIndex(3);
    EXPECT_TRUE(analytics->Calls().empty());
    EXPECT_FALSE(Vars::PostTutorialSpin());

    const std::vector<std::string> once = {"LogEvent post_tutorial_spin [completed:text=true]"};
    ColorController::NextColor();
    EXPECT_EQ(analytics->Calls(), once);
    EXPECT_TRUE(Vars::PostTutorialSpin());
    ColorController::PreviousColor();
    ColorController::ChangeColor(7);
    EXPECT_EQ(analytics->Calls(), once);
    EXPECT_EQ(Vars::CurrentTutorialStep(), TutorialSteps::complete);
}

}  // namespace
