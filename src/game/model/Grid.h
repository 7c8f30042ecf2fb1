#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "NeighborBlock.h"

// A board-sized table of cells, row-major in one allocation: cell (row, col) is at index
// row * Width() + col. Cells are never reallocated after construction, so a reference to one
// stays valid as long as the grid.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(std::int32_t width, std::int32_t height)
        : width_(width), height_(height), cells_(Count(width, height)) {}
    // `cells` in row-major order, exactly width x height of them.
    Grid(std::int32_t width, std::int32_t height, std::vector<T> cells)
        : width_(width), height_(height), cells_(std::move(cells)) {
        assert(cells_.size() == Count(width, height) && "Grid: cells do not fill the grid");
    }

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    std::size_t Size() const { return cells_.size(); }

    bool Contains(std::int32_t row, std::int32_t col) const {
        return row >= 0 && col >= 0 && row < height_ && col < width_;
    }
    std::size_t Index(std::int32_t row, std::int32_t col) const {
        assert(Contains(row, col) && "Grid::Index: the cell lies outside the grid");
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(col);
    }
    T& At(std::int32_t row, std::int32_t col) { return cells_[Index(row, col)]; }
    const T& At(std::int32_t row, std::int32_t col) const { return cells_[Index(row, col)]; }
    T& operator[](std::size_t index) { return cells_[index]; }
    const T& operator[](std::size_t index) const { return cells_[index]; }

    NeighborBlock GetInBoundNeighbors(std::int32_t row, std::int32_t col) const {
        return NeighborBlock::Around(row, col, width_, height_);
    }

    T* begin() { return cells_.data(); }
    T* end() { return cells_.data() + cells_.size(); }
    const T* begin() const { return cells_.data(); }
    const T* end() const { return cells_.data() + cells_.size(); }

private:
    static std::size_t Count(std::int32_t width, std::int32_t height) {
        assert(width >= 0 && height >= 0 && "Grid: negative size");
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<T> cells_;
};
