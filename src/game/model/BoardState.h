#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Grid.h"
#include "SpotData.h"
#include "engine/math/Color.h"
#include "skeinworks/client/data/ValueTraits.h"

// The spots of the level in play, row-major, every row as long as the board is wide. A board
// never changes once made (the level build makes a new one per level), so what the rules
// need of it besides the spots is worked out once here. A new board holds one row of no
// spots (Width 0, Height 1) until the level build replaces it with the picture's.
class BoardState {
public:
    BoardState();
    // Every spot's row and col must be its own position in `spots`.
    explicit BoardState(Grid<SpotData> spots);

    const Grid<SpotData> spots;
    std::int32_t correctOrder = 0;  // no rule reads it; it stays 0

    std::int32_t Width() const { return spots.Width(); }
    std::int32_t Height() const { return spots.Height(); }
    const SpotData& At(std::int32_t row, std::int32_t col) const { return spots.At(row, col); }

    // The 3x3 block around a spot clipped to the board.
    NeighborBlock GetInBoundNeighbors(const SpotData& spot) const {
        return spots.GetInBoundNeighbors(spot.row, spot.col);
    }

    // Spots that are not empty: a board is complete when that many are coloured.
    std::int64_t NonEmptySpots() const { return nonEmptySpots_; }
    // Spots whose colours are the same to the bit share a class: the colours of the board are
    // ClassColors(), and cell i shows ClassColors()[ColorClasses()[i]]. A test of colour
    // equality against one colour is then made once per class, not once per spot.
    const std::vector<std::uint32_t>& ColorClasses() const { return colorClasses_; }
    const std::vector<engine::Color>& ClassColors() const { return classColors_; }

private:
    std::int64_t nonEmptySpots_ = 0;
    std::vector<std::uint32_t> colorClasses_;
    std::vector<engine::Color> classColors_;
};

template <>
struct Skein::ValueTraits<std::shared_ptr<BoardState>>
    : Skein::ClassTraits<BoardState, Skein::ValueTraits<std::shared_ptr<BoardState>>> {
    static TypeDesc Describe() { return DescribeClass("BoardState"); }
};
