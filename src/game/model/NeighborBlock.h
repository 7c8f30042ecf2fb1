#pragma once

#include <algorithm>
#include <cstdint>

// The 3x3 block around a cell clipped to a board of `width` x `height`, bounds inclusive,
// the cell itself included. Every walk of a spot's neighbourhood uses it: rows
// lowerRow..upperRow outside, columns lowerCol..upperCol inside. On a board without cells the
// block is empty (an upper bound below its lower bound).
struct NeighborBlock {
    std::int32_t lowerRow;
    std::int32_t upperRow;
    std::int32_t lowerCol;
    std::int32_t upperCol;

    static NeighborBlock Around(std::int32_t row, std::int32_t col, std::int32_t width,
                                std::int32_t height) {
        return {std::max(row - 1, 0), std::min(row + 1, height - 1), std::max(col - 1, 0),
                std::min(col + 1, width - 1)};
    }
};
