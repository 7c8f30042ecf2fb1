#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "SpotData.h"
#include "skeinworks/client/data/ValueTraits.h"

// The spots of the level in play, indexed [row][col]; every row has the same length. A
// new board holds one row of no spots (Width 0, Height 1) until the level build replaces
// `spots` with the picture's rows.
class BoardState {
public:
    using Rows = std::vector<std::vector<std::shared_ptr<SpotData>>>;

    // The 3x3 block around a spot clipped to the board, bounds inclusive, the spot itself
    // included. Walk rows lowerRow..upperRow, and within each row lowerCol..upperCol.
    struct NeighborBlock {
        std::int32_t lowerRow;
        std::int32_t upperRow;
        std::int32_t lowerCol;
        std::int32_t upperCol;
    };

    Rows spots = Rows(1);
    std::int32_t correctOrder = 0;  // no rule reads it; it stays 0

    // The length of row 0; a board without rows is 0 wide.
    std::int32_t Width() const {
        return spots.empty() ? 0 : static_cast<std::int32_t>(spots.front().size());
    }
    std::int32_t Height() const { return static_cast<std::int32_t>(spots.size()); }

    NeighborBlock GetInBoundNeighbors(const SpotData& spot) const {
        return {std::max(spot.row - 1, 0), std::min(spot.row + 1, Height() - 1),
                std::max(spot.col - 1, 0), std::min(spot.col + 1, Width() - 1)};
    }
};

template <>
struct Skein::ValueTraits<std::shared_ptr<BoardState>>
    : Skein::ClassTraits<BoardState, Skein::ValueTraits<std::shared_ptr<BoardState>>> {
    static TypeDesc Describe() { return DescribeClass("BoardState"); }
};
