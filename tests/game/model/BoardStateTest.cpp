/*
 * Checks the measurements a board takes from its grid, the clipped block of neighbours around a
 * spot, and the grouping of spots by colour. Boards are built from spots listed row by row, and
 * each spot carries its own row and column, which is what the neighbour search receives. Sizes
 * that differ in rows and columns make a mix-up of the two visible.
 */
#include "game/model/BoardState.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A board of `rows` rows of `cols` spots, each knowing its own position.
BoardState MakeBoard(int rows, int cols) {
    std::vector<SpotData> spots;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            spots.push_back({false, {}, r, c});
        }
    }
    // The grid takes its width first, the reverse of this function's parameters, and expects the
    // spots row by row.
    return BoardState(Grid<SpotData>(cols, rows, std::move(spots)));
}

SpotData SpotAt(int row, int col) {
    SpotData spot;
    spot.row = row;
    spot.col = col;
    return spot;
}

TEST(BoardState, ANewBoardHoldsOneRowOfNoSpots) {
    const BoardState board;
    EXPECT_EQ(board.Width(), 0);
    EXPECT_EQ(board.Height(), 1);
    EXPECT_EQ(board.correctOrder, 0);
}

TEST(BoardState, WidthIsTheLengthOfTheFirstRowAndHeightTheNumberOfRows) {
    EXPECT_EQ(MakeBoard(2, 5).Width(), 5);
    EXPECT_EQ(MakeBoard(2, 5).Height(), 2);

    const BoardState noRows(Grid<SpotData>(0, 0));
    EXPECT_EQ(noRows.Width(), 0) << "a board without rows has no first row to measure";
    EXPECT_EQ(noRows.Height(), 0);
}

// Bounds are inclusive and the block contains the spot itself. For row 1, column 3 of a 2 by 4
// board, rows 0 to 2 are cut to 0 to 1 and columns 2 to 4 to 2 to 3.
TEST(BoardState, GetInBoundNeighborsClipsTheThreeByThreeBlockToTheBoard) {
    const struct {
        const char* name;
        int rows, cols;
        int row, col;
        NeighborBlock block;
    } cases[] = {
        {"top-left corner of 3x3", 3, 3, 0, 0, {0, 1, 0, 1}},
        {"bottom-right corner of 3x3", 3, 3, 2, 2, {1, 2, 1, 2}},
        {"centre of 3x3", 3, 3, 1, 1, {0, 2, 0, 2}},
        {"top edge of 3x3", 3, 3, 0, 1, {0, 1, 0, 2}},
        {"1x1", 1, 1, 0, 0, {0, 0, 0, 0}},
        // Rows clip at Height and columns at Width: a wide board shows a swap.
        {"last spot of 2 rows by 4 columns", 2, 4, 1, 3, {0, 1, 2, 3}},
        {"first column of 4 rows by 1 column", 4, 1, 2, 0, {1, 3, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto [lowerRow, upperRow, lowerCol, upperCol] =
            MakeBoard(c.rows, c.cols).GetInBoundNeighbors(SpotAt(c.row, c.col));
        EXPECT_EQ(lowerRow, c.block.lowerRow) << c.name;
        EXPECT_EQ(upperRow, c.block.upperRow) << c.name;
        EXPECT_EQ(lowerCol, c.block.lowerCol) << c.name;
        EXPECT_EQ(upperCol, c.block.upperCol) << c.name;
    }
}

// The new board has one row but no columns, so the upper column falls below the lower one and an
// inclusive loop over columns never starts.
TEST(BoardState, WalkingTheBlockOfANewBoardVisitsNothing) {
    const auto block = BoardState().GetInBoundNeighbors(SpotAt(0, 0));
    EXPECT_LT(block.upperCol, block.lowerCol);
}

}  // namespace

namespace {

// Classes are numbered in order of first appearance, row by row: grey 0, nearGrey 1, black 2.
// Black occurs only on empty spots and still gets a class, although those two spots are left out
// of the count of 4.
TEST(BoardState, SpotsOfTheSameColourShareAClassAndEmptySpotsAreNotCounted) {
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    const engine::Color nearGrey{0.5f, 0.5f, 0.500005f, 1};
    const engine::Color black{0, 0, 0, 1};
    std::vector<SpotData> spots = {{false, grey, 0, 0}, {false, nearGrey, 0, 1},
                                   {true, black, 0, 2}, {false, grey, 1, 0},
                                   {true, black, 1, 1}, {false, nearGrey, 1, 2}};
    const BoardState board(Grid<SpotData>(3, 2, std::move(spots)));
    EXPECT_EQ(board.NonEmptySpots(), 4);
    EXPECT_EQ(board.ColorClasses(), (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 1}))
        << "colours equal within the tolerance keep classes of their own";
    ASSERT_EQ(board.ClassColors().size(), 3u);
    EXPECT_EQ(board.ClassColors()[1], nearGrey);
    // Row 1, column 2 is index 1 * 3 + 2 = 5, the last spot in the list.
    EXPECT_EQ(board.At(1, 2).color, nearGrey);
}

}  // namespace
