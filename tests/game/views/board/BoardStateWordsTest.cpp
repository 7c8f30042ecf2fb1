#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/controllers/ColorController.h"
#include "game/controllers/RulesTestSupport.h"
#include "game/views/board/BoardStateWords.h"

namespace {

using Look = BoardStateTexel::State;

// A board of the rules' symbols, its palette in the order r g b y w, and its words.
class Words : public Rules::RulesTest {
protected:
    void Load(const std::vector<std::string>& rows) {
        Build(rows);
        palette.Rewrite(Colors());
        Vars::SetColorsList(std::make_shared<std::vector<engine::Color>>(Colors()));
        words.Rebuild(*Vars::Board(), palette);
    }
    static std::vector<engine::Color> Colors() {
        const auto& p = Rules::Palette();
        return {p.at('r'), p.at('g'), p.at('b'), p.at('y'), p.at('w')};
    }
    BoardStateWords::Redrawn Redraw(std::span<const std::int32_t> cells = {}) {
        return words.Redraw(*Vars::Board(), Vars::SpotStates(), cells, Vars::GameCurrentTime());
    }

    BoardPalette palette;
    BoardStateWords words;
};

TEST_F(Words, AWordPacksTheSpotsColourFigureAndLook) {
    const struct Case {
        bool revealed;
        char symbol;
        bool showColor;
        double showAt;  // from now
        std::int8_t count;
        std::uint32_t word;
    } cases[] = {
        {false, 'w', false, 0, 0, 0x3C04},   // covered: colour and digit 15
        {false, 'w', true, -1, 3, 0x0C04},   // covered, even when shown and counted
        {false, '.', false, 0, 8, 0x2000},   // covered empty
        {true, '.', true, -1, 0, 0x7C00},    // uncovered empty, whatever showColor
        {true, '.', false, 0, 2, 0x4800},    //
        {true, 'r', false, 0, 0, 0xBC00},    // grey, palette colour 0
        {true, 'y', true, 1e-9, 8, 0xA003},  // grey: shows a moment later
        {true, 'y', true, 0, 8, 0xE003},     // shown exactly now
        {true, 'g', true, -1, 1, 0xC401},    // shown
    };
    for (const Case& c : cases) {
        Load({std::string(1, c.symbol)});
        Frame(1);
        const double now = Vars::GameCurrentTime();
        State(0, 0).isRevealed = c.revealed;
        State(0, 0).showColor = c.showColor;
        State(0, 0).showColorTime = now + c.showAt;
        State(0, 0).currentColorNeighbors = c.count;
        Redraw();
        EXPECT_EQ(words.Words()[0], c.word) << std::hex << c.word;
    }
}

TEST_F(Words, TheFirstRowOfWordsIsTheBoardsBottomRow) {
    Load({"rgb", "yw."});
    EXPECT_EQ(words.Words().size(), 6u);
    EXPECT_EQ(words.Words()[5], 2u) << "row 0, column 2";
    EXPECT_EQ(words.Words()[0], 3u) << "row 1, column 0";
    EXPECT_EQ((std::vector<std::uint32_t>(words.Words().begin(), words.Words().end())),
              (std::vector<std::uint32_t>{3, 4, 0, 0, 1, 2}));
    Redraw();
    State(0, 2).isRevealed = true;
    const std::int32_t cell = 2;
    const BoardStateWords::Redrawn redrawn = Redraw({&cell, 1});
    EXPECT_TRUE(redrawn.changed);
    EXPECT_EQ(redrawn.firstRow, 1);
    EXPECT_EQ(redrawn.rowCount, 1);
}

TEST_F(Words, TheShareShownCountsColouredSpotsOnly) {
    Load({"rr.", "g.b"});
    for (const auto& [row, col] : {std::pair{0, 0}, {0, 2}, {1, 2}}) {
        State(row, col).isRevealed = true;
        State(row, col).showColor = true;
    }
    Redraw();
    EXPECT_EQ(words.PercentCompleted(), 2.0f / 4.0f);
    Load({"..", ".."});
    Redraw();
    EXPECT_TRUE(std::isnan(words.PercentCompleted()));
}

// The board, its grid and its words must agree in size: a frame where they do not draws
// nothing and says so once for the level.
TEST_F(Words, SizesThatDisagreeSkipTheFrameAndWarnOncePerLevel) {
    Load({"rgb", "yw."});
    Redraw();
    Vars::SetSpotStates(std::make_shared<SpotStateGrid>(2, 3));
    EXPECT_TRUE(Redraw().skipped);
    EXPECT_TRUE(Redraw().skipped);
    EXPECT_EQ(console->Count(engine::LogLevel::Warning), 1);
    Vars::SetBoard(std::make_shared<BoardState>());
    EXPECT_TRUE(Redraw().skipped);
    EXPECT_EQ(console->Count(engine::LogLevel::Warning), 1);

    Load({"rg"});
    EXPECT_FALSE(Redraw().skipped);
    Vars::SetSpotStates(std::make_shared<SpotStateGrid>(1, 2));
    EXPECT_TRUE(Redraw().skipped);
    EXPECT_EQ(console->Count(engine::LogLevel::Warning), 2) << "once more for the new level";
}

// A whole redraw works through the board in blocks of rows; boards of every shape of block
// (many rows a block, one row a block, a last block cut short, a large board in two halves of
// an odd number of rows) give the words of a rewrite cell by cell.
TEST_F(Words, AWholeRedrawEqualsARewriteOfEveryCellOnWideBoards) {
    std::mt19937 random(11);
    const std::string symbols = "rgbyw.";
    for (const auto& [width, height] :
         {std::pair{5, 3}, {3000, 7}, {9000, 2}, {4097, 5}, {700, 401}}) {
        std::vector<std::string> rows(static_cast<std::size_t>(height));
        for (std::string& row : rows) {
            for (int c = 0; c < width; ++c) {
                row += symbols[random() % symbols.size()];
            }
        }
        Load(rows);
        Redraw();  // covered: draws the grid whole once, so the next redraw goes cell by cell
        std::vector<std::int32_t> cells;
        for (int i = 0; i < width * height; ++i) {
            const SpotState state = (*Vars::SpotStates())[static_cast<std::size_t>(i)];
            state.isRevealed = random() % 4 != 0;
            state.showColor = random() % 2 == 0;
            state.showColorTime = static_cast<double>(random() % 3) * 0.5;
            state.currentColorNeighbors = static_cast<SpotNeighborCount>(random() % 9);
            cells.push_back(i);
        }
        Redraw(cells);
        BoardStateWords whole;
        whole.Rebuild(*Vars::Board(), palette);
        whole.RedrawAll(*Vars::SpotStates(), Vars::GameCurrentTime());
        const std::string shape = std::to_string(width) + " x " + std::to_string(height);
        EXPECT_TRUE(std::equal(words.Words().begin(), words.Words().end(), whole.Words().begin(),
                               whole.Words().end()))
            << shape;
        EXPECT_EQ(words.PercentCompleted(), whole.PercentCompleted()) << shape;
    }
}

// A whole redraw of a large board works on its two halves at once: the band of rows it
// reports joins the changes of both, the board's lower half being the texture's first rows.
TEST_F(Words, AWholeRedrawOfALargeBoardReportsTheRowsOfBothHalves) {
    constexpr int kSide = 512;  // 2^18 spots: the smallest board drawn in two halves
    Load(std::vector<std::string>(kSide, std::string(kSide, 'r')));
    BoardStateWords whole;
    whole.Rebuild(*Vars::Board(), palette);
    whole.RedrawAll(*Vars::SpotStates(), 0);
    struct Case {
        const char* name;
        std::vector<int> boardRows;  // a spot of each is uncovered
        std::int32_t firstRow;
        std::int32_t rowCount;
    };
    const Case cases[] = {
        {"nothing changed", {}, 0, 0},
        {"the top row", {0}, kSide - 1, 1},
        {"the last row of the upper half", {kSide / 2 - 1}, kSide / 2, 1},
        {"the first row of the lower half", {kSide / 2}, kSide / 2 - 1, 1},
        {"the bottom row", {kSide - 1}, 0, 1},
        {"one row in each half", {10, kSide - 12}, 11, kSide - 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int row : c.boardRows) {
            State(row, 7).isRevealed = !State(row, 7).isRevealed;
        }
        const BoardStateWords::Redrawn redrawn = whole.RedrawAll(*Vars::SpotStates(), 0);
        EXPECT_EQ(redrawn.changed, !c.boardRows.empty());
        EXPECT_EQ(redrawn.firstRow, c.firstRow);
        EXPECT_EQ(redrawn.rowCount, c.rowCount);
    }
}

// The words rewritten at the cells the rules hand on equal those of a rewrite of every
// spot, frame after frame of real play: guesses, waves over many frames, colour changes.
TEST_F(Words, RewritingTheChangedCellsEqualsRewritingAllOnRandomPlay) {
    std::mt19937 random(5);
    int framesShowingMore = 0;
    for (int round = 0; round < 8; ++round) {
        const std::vector<std::string> rows = Rules::RandomPicture(random, 60);
        const auto height = static_cast<int>(rows.size());
        const auto width = static_cast<int>(rows[0].size());
        BoardController::EndAllReveals();
        Load(rows);
        BoardStateWords all;
        all.Rebuild(*Vars::Board(), palette);
        for (int i = 0; i < 4; ++i) {
            State(static_cast<int>(random() % height), static_cast<int>(random() % width))
                .isRevealed = true;
        }
        ColorController::SetColor(0);
        std::vector<std::uint32_t> before;
        float lastPercent = 0;
        for (int step = 0; step < 80; ++step) {
            if (random() % 9 == 0) {
                ColorController::ChangeColor(1);
            }
            GuessAtRandom(random, rows, 3);
            const auto& cells = BoardController::TakeCellsToRedraw();
            const BoardStateWords::Redrawn changed = Redraw(cells);
            const BoardStateWords::Redrawn expected =
                all.RedrawAll(*Vars::SpotStates(), Vars::GameCurrentTime());
            const std::string where =
                "round " + std::to_string(round) + " step " + std::to_string(step);
            ASSERT_TRUE(std::equal(words.Words().begin(), words.Words().end(), all.Words().begin(),
                                   all.Words().end()))
                << where;
            ASSERT_EQ(changed.changed, expected.changed) << where;
            const float percent = words.PercentCompleted();
            ASSERT_TRUE(percent == all.PercentCompleted() ||
                        (std::isnan(percent) && std::isnan(all.PercentCompleted())))
                << where;
            framesShowingMore += percent > lastPercent ? 1 : 0;
            lastPercent = percent;
            // Every word that changed lies in the band of rows to upload.
            for (std::size_t i = 0; i < before.size(); ++i) {
                const auto row = static_cast<std::int32_t>(i / static_cast<std::size_t>(width));
                if (before[i] != words.Words()[i]) {
                    ASSERT_GE(row, changed.firstRow) << where;
                    ASSERT_LT(row, changed.firstRow + changed.rowCount) << where;
                }
            }
            before.assign(words.Words().begin(), words.Words().end());
            Frame(0.01 + 0.05 * static_cast<double>(random() % 4));
        }
    }
    EXPECT_GT(framesShowingMore, 100) << "colours shown over many frames";
}

}  // namespace
