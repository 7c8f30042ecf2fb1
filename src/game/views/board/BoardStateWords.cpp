#include "BoardStateWords.h"

#include <algorithm>
#include <string>

#include "engine/services/Services.h"

namespace {

constexpr const char* kSizeWarning =
    "The board, its spot states and the drawn board differ in size; the board is not redrawn.";

}  // namespace

void BoardStateWords::Rebuild(const BoardState& board, const BoardPalette& palette) {
    width_ = board.Width();
    height_ = board.Height();
    const std::size_t size = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    words_.assign(size, 0);
    empty_.assign(size, 0);
    // Spots of one colour class share their index: one look-up a class.
    std::vector<std::uint32_t> classIndex;
    classIndex.reserve(board.ClassColors().size());
    for (const engine::Color& color : board.ClassColors()) {
        classIndex.push_back(palette.IndexOf(color) & BoardStateTexel::kColorMask);
    }
    coloredSpots_ = 0;
    for (std::int32_t r = 0; r < height_; ++r) {
        for (std::int32_t c = 0; c < width_; ++c) {
            const std::size_t cell = static_cast<std::size_t>(r) * width_ + c;
            const auto index =
                static_cast<std::size_t>(BoardStateTexel::Index(r, c, width_, height_));
            const bool isEmpty = board.At(r, c).isEmpty;
            empty_[cell] = isEmpty ? 1 : 0;
            coloredSpots_ += isEmpty ? 0 : 1;
            words_[index] = isEmpty ? 0 : classIndex[board.ColorClasses()[cell]];
        }
    }
    shownSpots_ = 0;
    drawnGrid_.reset();
    warned_ = false;
}

bool BoardStateWords::Fits(const BoardState& board, const SpotStateGrid& grid) const {
    return board.Width() == width_ && board.Height() == height_ && grid.Width() == width_ &&
           grid.Height() == height_;
}

void BoardStateWords::Widen(Redrawn& redrawn, std::int32_t row) {
    if (redrawn.rowCount == 0) {
        redrawn.firstRow = row;
        redrawn.rowCount = 1;
        return;
    }
    const std::int32_t last = std::max(redrawn.firstRow + redrawn.rowCount - 1, row);
    redrawn.firstRow = std::min(redrawn.firstRow, row);
    redrawn.rowCount = last - redrawn.firstRow + 1;
}

inline void BoardStateWords::Rewrite(ConstSpotState state, std::size_t cell, std::size_t index,
                                     double now, Redrawn& redrawn) {
    const std::uint32_t old = words_[index];
    const BoardStateTexel::State look = BoardStateTexel::StateOf(
        state.isRevealed, empty_[cell] != 0, state.showColor, state.showColorTime, now);
    const std::uint32_t word = BoardStateTexel::Pack(old, state.currentColorNeighbors, look);
    if (word == old) {
        return;
    }
    words_[index] = word;
    const BoardStateTexel::State was = BoardStateTexel::StateBits(old);
    if (look != was) {
        redrawn.changed = true;
        shownSpots_ += (look == BoardStateTexel::State::Shown ? 1 : 0) -
                       (was == BoardStateTexel::State::Shown ? 1 : 0);
    }
    Widen(redrawn, static_cast<std::int32_t>(index / static_cast<std::size_t>(width_)));
}

BoardStateWords::Redrawn BoardStateWords::RedrawAll(const SpotStateGrid& grid, double now) {
    Redrawn redrawn;
    for (std::int32_t r = 0; r < height_; ++r) {
        const std::size_t rowStart = static_cast<std::size_t>(r) * width_;
        const std::size_t indexStart = static_cast<std::size_t>(height_ - 1 - r) * width_;
        for (std::int32_t c = 0; c < width_; ++c) {
            Rewrite(grid[rowStart + c], rowStart + c, indexStart + c, now, redrawn);
        }
    }
    return redrawn;
}

BoardStateWords::Redrawn BoardStateWords::Redraw(const BoardState& board,
                                                 const std::shared_ptr<const SpotStateGrid>& grid,
                                                 std::span<const std::int32_t> cells, double now) {
    if (!grid || !Fits(board, *grid)) {
        if (!warned_) {
            warned_ = true;
            engine::Services::Console().Warning(kSizeWarning);
        }
        drawnGrid_.reset();
        return {.skipped = true};
    }
    if (drawnGrid_.lock() != grid) {
        drawnGrid_ = grid;
        return RedrawAll(*grid, now);
    }
    Redrawn redrawn;
    const std::size_t size = words_.size();
    for (const std::int32_t cell : cells) {
        const auto at = static_cast<std::size_t>(cell);
        if (cell < 0 || at >= size) {
            continue;
        }
        const std::int32_t r = cell / width_;
        const std::int32_t c = cell % width_;
        Rewrite((*grid)[at], at,
                static_cast<std::size_t>(BoardStateTexel::Index(r, c, width_, height_)), now,
                redrawn);
    }
    return redrawn;
}

float BoardStateWords::PercentCompleted() const {
    return static_cast<float>(shownSpots_) / static_cast<float>(coloredSpots_);
}
