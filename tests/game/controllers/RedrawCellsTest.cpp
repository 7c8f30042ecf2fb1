#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "RulesTestSupport.h"
#include "game/controllers/ColorController.h"

namespace {

using Rules::RulesTest;

// What the board draws of a spot at a game time: covered or not, its colour shown or not,
// and its figures.
using Drawn = std::tuple<bool, bool, HintType, int, int>;

std::vector<Drawn> DrawnAt(double now) {
    std::vector<Drawn> drawn;
    for (const ConstSpotState s : std::as_const(*Vars::SpotStates())) {
        drawn.emplace_back(s.isRevealed, s.showColor && now >= s.showColorTime, s.hint,
                           s.currentColorNeighbors, s.otherColoredNeighbors);
    }
    return drawn;
}

class Redraw : public RulesTest {
protected:
    std::set<std::int32_t> Take() {
        const auto& cells = BoardController::TakeCellsToRedraw();
        return {cells.begin(), cells.end()};
    }
};

TEST_F(Redraw, AWavesCellsAreRedrawnInTheFrameTheirColourShowsWithoutAWrite) {
    Build({"ggggg", "grrrg", "ggggg"});
    Select('r');
    BoardController::ShowHintsForColor(Vars::colorSelected());
    State(1, 1).isRevealed = true;
    Frame();
    Take();
    ASSERT_EQ(BoardController::GuessSpot(1, 1), GuessResult::Correct);
    const std::set<std::int32_t> written = Take();
    EXPECT_TRUE(written.contains(1 * 5 + 2)) << "scheduled: written with the wave";
    EXPECT_TRUE(written.contains(0 * 5 + 0)) << "uncovered";
    // Each later spot of the row shows at its wave's time: in the frame that reaches it, with
    // nothing written since the guess.
    for (const int col : {2, 3}) {
        const double shows = State(1, col).showColorTime;
        Frame((shows - Vars::GameCurrentTime()) - 0.01);
        EXPECT_TRUE(Take().empty()) << col << " is not shown yet";
        Frame(0.02);
        EXPECT_EQ(Take(), (std::set<std::int32_t>{1 * 5 + col})) << col;
    }
    Frame(0.5);
    EXPECT_TRUE(Take().empty());
}

// Every spot whose drawn state differs between two frames is in the set taken in the later
// one, whatever the play: guesses, colour changes, waves over several frames.
TEST_F(Redraw, TheSetHoldsEveryCellWhoseDrawingChangedOnRandomPlay) {
    std::mt19937 random(11);
    Vars::SetColorsList(std::make_shared<std::vector<engine::Color>>(std::vector<engine::Color>{
        Rules::Palette().at('r'), Rules::Palette().at('g'), Rules::Palette().at('b')}));
    for (int round = 0; round < 8; ++round) {
        const std::vector<std::string> rows = Rules::RandomPicture(random, 90);
        const auto height = static_cast<int>(rows.size());
        const auto width = static_cast<int>(rows[0].size());
        BoardController::EndAllReveals();
        Build(rows);
        for (int i = 0; i < 4; ++i) {
            State(static_cast<int>(random() % height), static_cast<int>(random() % width))
                .isRevealed = true;
        }
        ColorController::SetColor(0);
        Take();
        std::vector<Drawn> before = DrawnAt(Vars::GameCurrentTime());
        for (int step = 0; step < 60; ++step) {
            if (random() % 7 == 0) {
                ColorController::ChangeColor(1);
            }
            GuessAtRandom(random, rows, 3);
            const std::set<std::int32_t> taken = Take();
            const std::vector<Drawn> now = DrawnAt(Vars::GameCurrentTime());
            for (std::size_t cell = 0; cell < now.size(); ++cell) {
                if (now[cell] != before[cell]) {
                    ASSERT_TRUE(taken.contains(static_cast<std::int32_t>(cell)))
                        << "round " << round << " step " << step << " cell " << cell;
                }
            }
            before = now;
            Frame(0.01 + 0.05 * static_cast<double>(random() % 4));
        }
    }
}

}  // namespace
