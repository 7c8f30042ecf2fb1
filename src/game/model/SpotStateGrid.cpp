/*
 * Lays out a grid's six field arrays in one allocation and turns a cell into its index in them.
 * The constructor's byte count and carving order must match.
 */
#include "SpotStateGrid.h"

#include <cassert>
#include <new>

SpotStateGrid::SpotStateGrid(std::int32_t width, std::int32_t height)
    : width_(width), height_(height) {
    assert(width >= 0 && height >= 0 && "SpotStateGrid: negative size");
    // Widened before multiplying, so the product is not limited to 32 bits.
    size_ = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The arrays in order of falling alignment, so that each starts aligned.
    const std::size_t bytes = size_ * (sizeof(double) + sizeof(HintType) +
                                       2 * sizeof(SpotNeighborCount) + 2 * sizeof(bool));
    storage_ = std::make_unique<std::byte[]>(bytes);  // zeroed: every state cleared
    std::byte* next = storage_.get();
    const auto carve = [&]<class T>(T*& array) {
        array = std::launder(reinterpret_cast<T*>(next));
        next += size_ * sizeof(T);
    };
    // With a one-byte bool, 100 cells start their arrays at bytes 0, 800, 1200, 1300, 1400 and
    // 1500 of 1600.
    carve(times_);
    carve(hints_);
    carve(current_);
    carve(other_);
    carve(revealed_);
    carve(shown_);
}

std::size_t SpotStateGrid::Index(std::int32_t row, std::int32_t col) const {
    // Checks both coordinates, because an index cannot show the mistake: at width 10, (0, 10) and
    // (1, 0) both give 10.
    assert(Contains(row, col) && "SpotStateGrid::Index: the cell lies outside the grid");
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(col);
}
