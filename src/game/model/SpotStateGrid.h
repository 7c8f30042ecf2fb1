#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

#include "NeighborBlock.h"
#include "SpotState.h"
#include "skeinworks/client/data/ValueTraits.h"

// The play states of a board's spots, row-major like the board: cell (row, col) is at
// index row * Width() + col. Each field of the states is stored as one array of its own, all
// in one allocation made with the grid, so that the rules walk the few fields they need
// without loading the others; At and operator[] give a spot's state as a live view. The grid
// is the object the store and its readers share at "game.spot_states": the rules change
// states in place and store the same grid again for the listeners. A new grid holds every
// state cleared (false, 0, None).
class SpotStateGrid {
public:
    SpotStateGrid() = default;
    SpotStateGrid(std::int32_t width, std::int32_t height);
    SpotStateGrid(const SpotStateGrid&) = delete;
    SpotStateGrid& operator=(const SpotStateGrid&) = delete;

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    std::size_t Size() const { return size_; }
    bool Contains(std::int32_t row, std::int32_t col) const {
        return row >= 0 && col >= 0 && row < height_ && col < width_;
    }
    std::size_t Index(std::int32_t row, std::int32_t col) const;
    NeighborBlock GetInBoundNeighbors(std::int32_t row, std::int32_t col) const {
        return NeighborBlock::Around(row, col, width_, height_);
    }

    SpotState operator[](std::size_t cell) {
        return {revealed_[cell], shown_[cell],   times_[cell],
                hints_[cell],    current_[cell], other_[cell]};
    }
    ConstSpotState operator[](std::size_t cell) const {
        return {revealed_[cell], shown_[cell],   times_[cell],
                hints_[cell],    current_[cell], other_[cell]};
    }
    SpotState At(std::int32_t row, std::int32_t col) { return (*this)[Index(row, col)]; }
    ConstSpotState At(std::int32_t row, std::int32_t col) const { return (*this)[Index(row, col)]; }

    // The fields of every cell, row-major, for walks over the whole grid.
    bool* Revealed() { return revealed_; }
    const bool* Revealed() const { return revealed_; }
    bool* Shown() { return shown_; }
    const bool* Shown() const { return shown_; }
    HintType* Hints() { return hints_; }
    SpotNeighborCount* CurrentColorNeighbors() { return current_; }
    SpotNeighborCount* OtherColoredNeighbors() { return other_; }

    // Walks the states in cell order.
    template <class Grid, class State>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = State;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = State;

        Iterator() = default;
        Iterator(Grid* grid, std::size_t cell) : grid_(grid), cell_(cell) {}
        State operator*() const { return (*grid_)[cell_]; }
        Iterator& operator++() {
            ++cell_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++cell_;
            return before;
        }
        bool operator==(const Iterator& other) const { return cell_ == other.cell_; }

    private:
        Grid* grid_ = nullptr;
        std::size_t cell_ = 0;
    };

    Iterator<SpotStateGrid, SpotState> begin() { return {this, 0}; }
    Iterator<SpotStateGrid, SpotState> end() { return {this, size_}; }
    Iterator<const SpotStateGrid, ConstSpotState> begin() const { return {this, 0}; }
    Iterator<const SpotStateGrid, ConstSpotState> end() const { return {this, size_}; }

    // Non-empty spots whose colour is scheduled. The rules count every spot they colour, so
    // completion is known without a walk; a state changed by hand is not counted.
    std::int64_t coloredSpots = 0;

private:
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::size_t size_ = 0;
    std::unique_ptr<std::byte[]> storage_;
    double* times_ = nullptr;
    HintType* hints_ = nullptr;
    SpotNeighborCount* current_ = nullptr;
    SpotNeighborCount* other_ = nullptr;
    bool* revealed_ = nullptr;
    bool* shown_ = nullptr;
};

template <>
struct Skein::ValueTraits<std::shared_ptr<SpotStateGrid>>
    : Skein::ClassTraits<SpotStateGrid, Skein::ValueTraits<std::shared_ptr<SpotStateGrid>>> {
    static TypeDesc Describe() { return DescribeClass("SpotStateGrid"); }
};
