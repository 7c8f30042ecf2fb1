/*
 * Checks the figures behind the hints, and the saving and replaying of progress. The figures of a
 * spot count its neighbours that are uncovered but not yet coloured, split into the selected
 * colour and the rest, and the hint follows from these two counts. ShowHintsForColor computes the
 * figures for the whole board, while UpdateHintsForColor and the reveal loop bring them up to date
 * from noted changes; random play checks that both ways agree. Correct guesses are kept as row and
 * column pairs in one text, and RestoreClickedSpots replays them on a newly built board, leaving
 * out what does not fit.
 */
#include <gtest/gtest.h>

#include <random>

#include "RulesTestSupport.h"
#include "engine/core/Time.h"
#include "engine/services/MemoryStoredSettings.h"
#include "game/controllers/BoardChanges.h"
#include "game/controllers/BoardRules.h"
#include "game/model/Highlight.h"
#include "game/model/LevelDataPaths.h"

namespace {

using Rules::RulesTest;

// The hint values of one spot, copied out so that they can be compared in one go and do not change
// when the hints are recomputed.
struct Figures {
    int current;
    int other;
    // None when current is 0, even if other is 0 too; otherwise All when other is 0 and Some when
    // it is not.
    HintType hint;
    bool operator==(const Figures&) const = default;
};

// Lets GoogleTest print the figures when a comparison fails; it must stay in the namespace of
// Figures to be found.
std::ostream& operator<<(std::ostream& out, const Figures& f) {
    return out << "(" << f.current << ", " << f.other << ", " << static_cast<int>(f.hint) << ")";
}

class Hints : public RulesTest {
protected:
    Figures At(int row, int col) {
        const SpotState& s = State(row, col);
        return {s.currentColorNeighbors, s.otherColoredNeighbors, s.hint};
    }
    // Hidden in these tests means uncovered but still grey, so hiding a spot sets isRevealed to
    // true. Setting showColor takes the spot out of the counts again.
    void Hide(int row, int col) { State(row, col).isRevealed = true; }
};

// The red spot in the middle is hidden, while its covered green neighbours are not counted. With
// green selected the same spot moves from the first count to the second, and the hint around it
// goes from All to None.
TEST_F(Hints, CountsFollowTheSelectedColour) {
    Build({"ggg", "grg", "ggg"});
    Hide(1, 1);
    BoardController::ShowHintsForColor(Rules::Palette().at('r'));
    for (auto [r, c] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {2, 2}, {1, 0}}) {
        EXPECT_EQ(At(r, c), (Figures{1, 0, HintType::All})) << r << "," << c;
    }
    EXPECT_EQ(At(1, 1), (Figures{0, 0, HintType::None})) << "a spot does not count itself";
    BoardController::ShowHintsForColor(Rules::Palette().at('g'));
    EXPECT_EQ(At(0, 0), (Figures{0, 1, HintType::None}));
}

TEST_F(Hints, SomeAllAndEmptySpotsAmongTheHiddenNeighbours) {
    Build({"rrb", "g..", "ggg"});
    Hide(0, 0);
    Hide(0, 1);
    Hide(0, 2);
    Hide(1, 1);  // an uncovered empty spot is hidden for the counts
    BoardController::ShowHintsForColor(Rules::Palette().at('r'));
    // (1, 0) sees red at (0, 0) and (0, 1) and the empty (1, 1), which counts as another colour: 2
    // and 1. The blue spot at (0, 2) is out of its reach.
    EXPECT_EQ(At(1, 0), (Figures{2, 1, HintType::Some}));
    EXPECT_EQ(At(2, 2), (Figures{0, 1, HintType::None}));
    // (1, 2) sees red at (0, 1), blue at (0, 2) and the empty (1, 1): 1 and 2.
    EXPECT_EQ(At(1, 2), (Figures{1, 2, HintType::Some}));
    State(0, 1).showColor = true;  // coloured: no longer hidden
    BoardController::ShowHintsForColor(Rules::Palette().at('r'));
    EXPECT_EQ(At(1, 0), (Figures{1, 1, HintType::Some}));
}

// The rules note what they write and the figures follow from the notes: writes still
// pending when the hints are updated are taken in first.
TEST_F(Hints, AnUpdateTakesInTheWritesStillPending) {
    Build({"ggg", "grg", "ggg"});
    const engine::Color red = Rules::Palette().at('r');
    BoardController::ShowHintsForColor(red);
    EXPECT_EQ(At(0, 0), (Figures{0, 0, HintType::None}));
    // The change has to be noted in the pending ones, since the update below is handed nothing but
    // the colour.
    BoardRules::SetSpotRevealed(*Vars::Board(), *Vars::SpotStates(), Vars::Board()->At(1, 1),
                                BoardChanges::Pending());
    BoardController::UpdateHintsForColor(red);
    for (auto [r, c] : std::vector<std::pair<int, int>>{{0, 0}, {0, 2}, {2, 1}, {1, 0}}) {
        EXPECT_EQ(At(r, c), (Figures{1, 0, HintType::All})) << r << "," << c;
    }
}

// With a height or width of 1 the counts stay 0, although a spot such as (0, 1) in the row has a
// red neighbour on both sides. A board meant to show counts therefore needs at least two rows and
// two columns.
TEST_F(Hints, BoardsOneSpotWideOrHighCountNothing) {
    for (const auto& rows :
         std::vector<std::vector<std::string>>{{"rrrrr"}, {"r", "r", "r", "r", "r"}}) {
        Build(rows);
        UncoverAll();
        BoardController::ShowHintsForColor(Rules::Palette().at('r'));
        for (const SpotState& state : *Vars::SpotStates()) {
            EXPECT_EQ(state.currentColorNeighbors + state.otherColoredNeighbors, 0);
            EXPECT_EQ(state.hint, HintType::None);
        }
    }
}

class Progress : public RulesTest {};

TEST_F(Progress, GuessesAreSavedAsTextAndReadBack) {
    EXPECT_EQ(BoardController::SerializedClickedSpots({3, 4, 10, 2}), "3,4,10,2");
    EXPECT_EQ(BoardController::SerializedClickedSpots({-1, 5}), "-1,5");
    EXPECT_EQ(BoardController::SerializedClickedSpots({}), "");
    struct Case {
        std::string text;
        std::vector<std::int32_t> numbers;
        bool damaged;
    };
    // Numbers are read in pairs: a last one without a partner is dropped and is no damage, so
    // 3,4,10 gives 3 and 4. An empty field, a letter or a number too large for int32 damages the
    // whole text, and the numbers before it are given up as well.
    for (const Case& c : std::vector<Case>{{"3,4,10,2", {3, 4, 10, 2}, false},
                                           {"3,4,10", {3, 4}, false},
                                           {"5", {}, false},
                                           {"", {}, false},
                                           {" 3 ,+4", {3, 4}, false},
                                           {"3,,4", {}, true},
                                           {"1,2,", {}, true},
                                           {",1,2", {}, true},
                                           {"3,x", {}, true},
                                           {"1,99999999999", {}, true}}) {
        // Starts at false for each text, so damage found in one case is not carried into the next.
        bool damaged = false;
        EXPECT_EQ(BoardController::DeserializeClickedSpots(c.text, &damaged), c.numbers) << c.text;
        EXPECT_EQ(damaged, c.damaged) << c.text;
    }
}

TEST_F(Progress, EachCorrectGuessIsAppended) {
    Build({"rrrrrrrrrrrr", "rrrrrrrrrrrr", "rrrrrrrrrrrr"});
    UncoverAll();
    Select('r');
    // A wide board so the flood of the first guess is still scheduled ahead of the second.
    ASSERT_EQ(BoardController::GuessSpot(2, 7), GuessResult::Correct);
    // (0, 11) is four waves from (2, 7), which puts it about 0.7 s ahead. No game time passes in
    // between, so it can still be guessed, even twice, and the repeated guess is saved again
    // rather than merged.
    ASSERT_EQ(BoardController::GuessSpot(0, 11), GuessResult::Correct);
    ASSERT_EQ(BoardController::GuessSpot(0, 11), GuessResult::Correct) << "again, still scheduled";
    EXPECT_EQ(Skein::DataStore::Instance().Get<std::string>(LevelDataPaths::LEVEL_PROGRESS),
              "2,7,0,11,0,11");
}

TEST_F(Progress, ReplayAfterARestartGivesTheSameBoard) {
    // One store of settings outlives the run, as the settings file does.
    const auto kept = std::make_shared<engine::MemoryStoredSettings>();
    // Installed before the variables are registered, so that the first run writes its progress to
    // the object the second run will read.
    engine::Services::SetStoredSettings(kept);
    StoredVariable::Register(LevelDataPaths::LEVEL_PROGRESS, "");
    StoredVariable::Register(LevelDataPaths::LEVEL_PROGRESS_ID, "");
    // Red and blue are guessed below; green stays grey and appears as -1 in the lists of times.
    const std::vector<std::string> picture = {"rrgg", "rrgg", "bbbb"};
    Build(picture);
    UncoverAll();
    Select('r');
    ASSERT_EQ(BoardController::GuessSpot(0, 0), GuessResult::Correct);
    Select('b');
    ASSERT_EQ(BoardController::GuessSpot(2, 3), GuessResult::Correct);
    BoardController::SaveLevelProgressID(1);
    // The second reveal is computed at the end of the frame; the loop then ends.
    Frame();
    Frame();
    ASSERT_FALSE(BoardController::processingFrames);
    std::vector<double> before;
    for (const SpotState& state : *Vars::SpotStates()) {
        before.push_back(state.showColor ? state.showColorTime : -1);
    }

    // A restart: a new run over the same settings file.
    StoredVariable::ForgetAllForTests();
    Skein::DataStore::Instance().Clear();
    BoardController::ResetForTests();
    engine::Services::SetStoredSettings(nullptr);
    engine::Services::SetStoredSettings(kept);
    StoredVariable::Register(LevelDataPaths::LEVEL_PROGRESS, "");
    StoredVariable::Register(LevelDataPaths::LEVEL_PROGRESS_ID, "");
    EXPECT_EQ(Skein::DataStore::Instance().Get<int>(LevelDataPaths::LEVEL_PROGRESS_ID), 1);
    Build(picture);
    // Sets the game clock to 0, which the comparison of the times below relies on.
    Vars::SetGameStartTime(engine::Time::time());
    // After the restart no spot is uncovered and no colour selected by the test, so the replay has
    // to work from the saved positions and the picture.
    BoardController::RestoreClickedSpots();
    Frame();
    std::vector<double> after;
    for (const SpotState& state : *Vars::SpotStates()) {
        after.push_back(state.showColor ? state.showColorTime : -1);
    }
    // Both replayed reveals start at game time 0 of the new run.
    std::vector<double> expected = before;
    for (double& t : expected) {
        // before[0] is the time of the first guessed spot, so subtracting it moves the old
        // schedule to start at 0. The -1 marks a grey spot and must stay as it is.
        t = t < 0 ? -1 : t - before[0];
    }
    EXPECT_EQ(after, expected);
    EXPECT_EQ(BoardController::clickedSpots, (std::vector<std::int32_t>{0, 0, 2, 3}));
    // Puts the fixture's own settings back in place of the ones made for this test.
    engine::Services::SetStoredSettings(settings);
}

TEST_F(Progress, DamagedProgressIsDiscardedOrCleanedWithAWarning) {
    Build({"rr", "rr"});
    auto& store = Skein::DataStore::Instance();
    // Damage discards the whole text: the pair 0,1 stands before the x and could be read, yet (0,
    // 1) stays grey and the stored text is emptied.
    store.Set(LevelDataPaths::LEVEL_PROGRESS, "0,1,x,2");
    BoardController::RestoreClickedSpots();
    EXPECT_TRUE(BoardController::clickedSpots.empty());
    EXPECT_EQ(store.Get<std::string>(LevelDataPaths::LEVEL_PROGRESS), "");
    EXPECT_FALSE(State(0, 1).showColor);

    // This text is readable, but (7, 7) is off the 2 x 2 board. That pair is dropped, the others
    // are replayed and the cleaned text is saved back.
    store.Set(LevelDataPaths::LEVEL_PROGRESS, "0,1,7,7,1,0");
    BoardController::RestoreClickedSpots();
    EXPECT_EQ(BoardController::clickedSpots, (std::vector<std::int32_t>{0, 1, 1, 0}));
    EXPECT_EQ(store.Get<std::string>(LevelDataPaths::LEVEL_PROGRESS), "0,1,1,0");
    EXPECT_TRUE(State(0, 1).showColor);
    EXPECT_EQ(console->Lines().size(), 2u) << "one warning per damage";
}

TEST_F(Progress, StartHighlightsCircleTheStartSpotInReadingOrder) {
    Build({"rgg", ".gg"});
    auto grid = Vars::SpotStates();
    BoardController::SetCorrect(Vars::Board()->At(0, 0), 0, *Vars::Board(), *grid);
    Frame(0.5);
    const double t = Vars::GameCurrentTime();
    BoardController::SelectSpot(Vars::Board()->At(0, 0));
    const auto highlights =
        Skein::DataStore::Instance().Get<std::shared_ptr<std::vector<Highlight>>>(
            "game.highlights");
    // 0.1 in single precision widened to double, because the start times are compared exactly.
    const double step = 0.10000000149011612;
    // The neighbours are taken row by row, the second one a step after the first. The empty (1, 0)
    // is left out and uses up no step, or (1, 1) would start at t + 2 * step.
    EXPECT_EQ(*highlights, (std::vector<Highlight>{{0, 1, t}, {1, 1, t + step}}));
    EXPECT_EQ(Skein::DataStore::Instance().GetElementIds("game.selected_spot"),
              (std::vector<std::string>{"isEmpty", "color", "row", "col"}));
}

}  // namespace

namespace {

// The reveal loop updates the figures from the spots it changed; a full computation over
// the same states must find exactly the same figures, and the completion count the same.
TEST_F(Hints, TheLoopsUpdatesMatchAFullComputationOnRandomPlay) {
    // A fixed seed repeats the same sequence, so a failing round can be played again.
    std::mt19937 random(2026);
    // Guesses the right colour for the first uncovered grey spot; false when none is left.
    const auto guessNext = [this]() {
        for (const SpotData& spot : Vars::Board()->spots) {
            const SpotState& state = State(spot.row, spot.col);
            if (!spot.isEmpty && state.isRevealed && !state.showColor) {
                Vars::SetColorSelected(spot.color);
                // The figures must belong to the new colour before the guess, or the loop would go
                // on updating those of the old one.
                BoardController::ShowHintsForColor(spot.color);
                BoardController::GuessSpot(spot.row, spot.col);
                return true;
            }
        }
        return false;
    };
    for (int round = 0; round < 12; ++round) {
        const std::vector<std::string> rows = Rules::RandomPicture(random, 30);
        const auto height = static_cast<int>(rows.size());
        const auto width = static_cast<int>(rows[0].size());
        // A new board ends the reveals of the old one, as a level build does.
        BoardController::EndAllReveals();
        Build(rows);
        // Up to six spots are uncovered to start from, as the same one may be drawn twice.
        for (int i = 0; i < 6; ++i) {
            State(static_cast<int>(random() % height), static_cast<int>(random() % width))
                .isRevealed = true;
        }
        Select('r');
        BoardController::ShowHintsForColor(Vars::colorSelected());
        for (int step = 0; step < 40; ++step) {
            const int row = static_cast<int>(random() % height);
            const int col = static_cast<int>(random() % width);
            const char symbol = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            // On every fifth step the selection may change to the colour of the drawn spot. In
            // between it stays as it is, so guesses with a wrong colour occur as well.
            if (symbol != '.' && Vars::colorSelected() != Rules::Palette().at(symbol) &&
                step % 5 == 0) {
                Select(symbol);
                BoardController::ShowHintsForColor(Vars::colorSelected());
            }
            // The last steps play on until nothing is left to uncover.
            if (step < 30 || !guessNext()) {
                BoardController::GuessSpot(row, col);
            }
            Frame(0.02);

            // Copied before the full computation below, which overwrites the same figures; read
            // afterwards, the two lists could not differ.
            std::vector<int> looped;
            for (const SpotState& s : *Vars::SpotStates()) {
                looped.insert(looped.end(), {s.currentColorNeighbors, s.otherColoredNeighbors,
                                             static_cast<int>(s.hint)});
            }
            // Empty spots take no colour, so they must not hold back completion.
            bool complete = true;
            for (const SpotData& spot : Vars::Board()->spots) {
                complete = complete && (spot.isEmpty || BoardController::IsCorrect(spot));
            }
            ASSERT_EQ(BoardController::GetIsComplete(), complete) << round << "/" << step;
            // Besides giving the figures to compare with, this makes the next step start from
            // fully computed ones, so a difference belongs to the step named in the message.
            BoardController::ShowHintsForColor(Vars::colorSelected());
            std::vector<int> full;
            for (const SpotState& s : *Vars::SpotStates()) {
                full.insert(full.end(), {s.currentColorNeighbors, s.otherColoredNeighbors,
                                         static_cast<int>(s.hint)});
            }
            ASSERT_EQ(looped, full) << round << "/" << step;
        }
    }
}

}  // namespace

namespace {

TEST_F(Hints, ACornerCountsItsThreeNeighboursAnEdgeFiveAndTheInsideEight) {
    Build({"rgrg", "grgr", "rgrg"});
    UncoverAll();
    // The whole board is uncovered, so the two counts add up to the number of neighbours on the
    // board, whichever colour is selected. Blue does not occur here, so with it they all fall into
    // the second count.
    for (const char selected : {'r', 'g', 'b'}) {
        BoardController::ShowHintsForColor(Rules::Palette().at(selected));
        struct Case {
            int row;
            int col;
            int hidden;
        };
        for (const Case& c :
             {Case{0, 0, 3}, Case{2, 3, 3}, Case{0, 3, 3}, Case{2, 0, 3}, Case{0, 1, 5},
              Case{1, 0, 5}, Case{1, 3, 5}, Case{1, 1, 8}, Case{1, 2, 8}}) {
            const Figures f = At(c.row, c.col);
            EXPECT_EQ(f.current + f.other, c.hidden) << selected << " " << c.row << "," << c.col;
        }
    }
    // The corner (0, 0) is red: its neighbours (0, 1) and (1, 0) green, (1, 1) red.
    BoardController::ShowHintsForColor(Rules::Palette().at('r'));
    EXPECT_EQ(At(0, 0), (Figures{1, 2, HintType::Some}));
    BoardController::ShowHintsForColor(Rules::Palette().at('g'));
    EXPECT_EQ(At(0, 0), (Figures{2, 1, HintType::Some}));
    BoardController::ShowHintsForColor(Rules::Palette().at('b'));
    EXPECT_EQ(At(0, 0), (Figures{0, 3, HintType::None}));
}

TEST_F(Hints, AHiddenFirstColumnIsCountedBesideItAndNotAcrossTheEdge) {
    // Only the first column is hidden, red at the top, green below; the sums of its cells
    // read the padding left of the board.
    Build({"rgbg", "gbgb", "gggb", "rbbg"});
    // From top to bottom the hidden cells are red, green, green and red.
    for (int r = 0; r < 4; ++r) {
        Hide(r, 0);
    }
    struct Case {
        int row;
        int col;
        Figures red;
    };
    // For example (1, 1) sees red at (0, 0) and green at (1, 0) and (2, 0), so 1 and 2. In row
    // order (0, 3) has index 3 and (1, 0) index 4; a count that went by the index alone would take
    // that hidden cell for a neighbour.
    const std::vector<Case> cases{
        // The column itself: its neighbours above and below.
        {0, 0, {0, 1, HintType::None}},
        {1, 0, {1, 1, HintType::Some}},
        {2, 0, {1, 1, HintType::Some}},
        {3, 0, {0, 1, HintType::None}},
        // The second column: three at most.
        {0, 1, {1, 1, HintType::Some}},
        {1, 1, {1, 2, HintType::Some}},
        {2, 1, {1, 2, HintType::Some}},
        {3, 1, {1, 1, HintType::Some}},
        // The last column lies beside the next row's first cell in memory, not on the board.
        {0, 3, {0, 0, HintType::None}},
        {1, 3, {0, 0, HintType::None}},
        {2, 3, {0, 0, HintType::None}},
        {3, 3, {0, 0, HintType::None}},
        {1, 2, {0, 0, HintType::None}},
    };
    BoardController::ShowHintsForColor(Rules::Palette().at('r'));
    for (const Case& c : cases) {
        EXPECT_EQ(At(c.row, c.col), c.red) << c.row << "," << c.col;
    }
}

TEST_F(Hints, ALoneHiddenCentreIsCountedByAllEightAroundIt) {
    Build({"ggg", "grg", "ggg"});
    Hide(1, 1);
    struct Case {
        char selected;
        Figures around;
    };
    // With red selected the centre counts as the selected colour for the spots around it, with
    // green as another one. The centre itself reads 0 and 0, because its neighbours are covered.
    for (const Case& c : {Case{'r', {1, 0, HintType::All}}, Case{'g', {0, 1, HintType::None}}}) {
        BoardController::ShowHintsForColor(Rules::Palette().at(c.selected));
        for (int r = 0; r < 3; ++r) {
            for (int col = 0; col < 3; ++col) {
                const Figures expected =
                    r == 1 && col == 1 ? Figures{0, 0, HintType::None} : c.around;
                EXPECT_EQ(At(r, col), expected) << c.selected << " " << r << "," << col;
            }
        }
    }
}

TEST_F(Hints, AColourChangeShiftsFiguresBetweenTheColourAndTheOthersOnly) {
    Build({"rgb.", "grrb", "bgrg", ".bbr"});
    UncoverAll();
    State(1, 1).showColor = true;  // coloured: counted by no one
    std::vector<int> hiddenAround;
    // White is not on the board, so with it the hidden neighbours all fall into the second count.
    for (const char selected : {'r', 'g', 'b', 'w'}) {
        BoardController::ShowHintsForColor(Rules::Palette().at(selected));
        std::vector<int> hidden;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                const Figures f = At(r, c);
                hidden.push_back(f.current + f.other);
                // The expected hint is derived from the counts just read, so this checks that the
                // three values fit together and not the counts themselves.
                const HintType expected = f.current == 0 ? HintType::None
                                          : f.other == 0 ? HintType::All
                                                         : HintType::Some;
                EXPECT_EQ(f.hint, expected) << selected << " " << r << "," << c;
            }
        }
        // The sums for the first colour become the measure for the others. They include uncovered
        // empty spots, which belong to the second count whichever of the four colours is selected.
        if (hiddenAround.empty()) {
            hiddenAround = hidden;
        }
        EXPECT_EQ(hidden, hiddenAround) << "the hidden neighbours do not depend on " << selected;
    }
    // (0, 0) sees (0, 1) green and (1, 0) green; (1, 1) is coloured.
    BoardController::ShowHintsForColor(Rules::Palette().at('g'));
    EXPECT_EQ(At(0, 0), (Figures{2, 0, HintType::All}));
    BoardController::ShowHintsForColor(Rules::Palette().at('r'));
    EXPECT_EQ(At(0, 0), (Figures{0, 2, HintType::None}));
}

TEST_F(Progress, SavedGuessesJustOutsideTheBoardAreSkipped) {
    auto& store = Skein::DataStore::Instance();
    struct Case {
        const char* saved;
        const char* what;
    };
    // Row and column have to be checked separately: on this 2 x 3 board the pair 0,3 would be
    // index 3 in row order, which is (1, 0), so a check of the index alone would replay a
    // different spot.
    for (const Case& c :
         {Case{"2,0", "the row equal to the height"}, Case{"0,3", "the column equal to the width"},
          Case{"1,3", "the column equal to the width on the last row"},
          Case{"-1,0", "a row before the first"}, Case{"0,-1", "a column before the first"}}) {
        Build({"rrr", "rrr"});
        console->Clear();
        // The valid pair 1,1 follows the bad one and must survive it, so one bad position does not
        // discard the rest of the text.
        store.Set(LevelDataPaths::LEVEL_PROGRESS, std::string(c.saved) + ",1,1");
        BoardController::RestoreClickedSpots();
        EXPECT_EQ(BoardController::clickedSpots, (std::vector<std::int32_t>{1, 1})) << c.what;
        EXPECT_EQ(store.Get<std::string>(LevelDataPaths::LEVEL_PROGRESS), "1,1") << c.what;
        EXPECT_EQ(console->Lines().size(), 1u) << c.what;
        EXPECT_TRUE(State(1, 1).showColor) << c.what;
        Frame();  // the reveal loop ends with the frame
        ASSERT_FALSE(BoardController::processingFrames);
    }
}

}  // namespace

namespace {

TEST_F(Hints, ColoursEqualWithinTheToleranceCountAsTheSelectedColour) {
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    // Blue differs by 0.000005, which is within the tolerance, so the two greys count as one
    // colour whichever of them is selected.
    const engine::Color nearGrey{0.5f, 0.5f, 0.500005f, 1};
    const engine::Color red = Rules::Palette().at('r');
    // The spots stand in row order, and the row and column written in each match its place in the
    // 2 x 2 grid.
    std::vector<SpotData> spots = {
        {false, grey, 0, 0}, {false, nearGrey, 0, 1}, {false, red, 1, 0}, {false, red, 1, 1}};
    Vars::SetBoard(std::make_shared<BoardState>(Grid<SpotData>(2, 2, std::move(spots))));
    // The states need the same size as the board, since a spot and its state are found by the same
    // row and column.
    Vars::SetSpotStates(std::make_shared<SpotStateGrid>(2, 2));
    UncoverAll();
    BoardController::ShowHintsForColor(grey);
    // (1, 1) sees both greys and the red at (1, 0), so 2 and 1; an exact comparison of the colours
    // would give 1 and 2.
    EXPECT_EQ(At(1, 1), (Figures{2, 1, HintType::Some}));
    BoardController::ShowHintsForColor(nearGrey);
    EXPECT_EQ(At(1, 1), (Figures{2, 1, HintType::Some}));
}

}  // namespace
