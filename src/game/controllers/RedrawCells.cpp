/*
 * Gathers the cells to redraw between two takes. Add lists written cells and queues show times,
 * and Take merges the list with the entries that are due, using stamps to keep each cell single.
 * All of it belongs to one grid, held weakly; Add drops everything gathered when another grid
 * arrives.
 */
#include "RedrawCells.h"

void RedrawCells::Follow(const std::shared_ptr<const SpotStateGrid>& grid) {
    // Two null pointers compare equal, so the second test sends a null grid on to the reset.
    if (grid_.lock() == grid && grid) {
        return;
    }
    Reset();
    grid_ = grid;
    stamp_.assign(grid ? grid->Size() : 0, 0);
    isWritten_.assign(stamp_.size(), 0);
}

void RedrawCells::MarkWritten(std::int32_t cell) {
    if (cell < 0 || static_cast<std::size_t>(cell) >= isWritten_.size()) {
        return;  // not a cell of the grid followed
    }
    std::uint8_t& written = isWritten_[static_cast<std::size_t>(cell)];
    if (!written) {
        written = 1;
        written_.push_back(cell);
    }
}

void RedrawCells::Add(const std::shared_ptr<const SpotStateGrid>& grid,
                      const CellChanges& changes) {
    Follow(grid);
    allWritten_ = allWritten_ || changes.AllWritten();
    for (const std::int32_t cell : changes.Written()) {
        MarkWritten(cell);
    }
    for (const CellChanges::Shown& shown : changes.ShownCells()) {
        // The earliest time is on top: with entries at 1.5, 2.0 and 2.1, a take at 2.0 marks two
        // and leaves the third.
        due_.push({shown.time, shown.cell});
    }
}

void RedrawCells::Mark(std::int32_t cell) {
    std::uint32_t& stamp = stamp_[static_cast<std::size_t>(cell)];
    if (stamp != take_) {
        stamp = take_;
        taken_.push_back(cell);
    }
}

const std::vector<std::int32_t>& RedrawCells::Take(const std::shared_ptr<const SpotStateGrid>& grid,
                                                   double now) {
    taken_.clear();
    if (!grid || grid_.lock() != grid) {
        return taken_;
    }
    // Raised before any marking, so the zeros of fresh stamps never look current.
    ++take_;
    if (take_ == 0) {
        // The stamps wrapped: none may look current.
        std::fill(stamp_.begin(), stamp_.end(), 0);
        take_ = 1;
    }
    // Must come before the list is replaced by all cells, while it still names exactly the flags
    // that are set.
    for (const std::int32_t cell : written_) {
        isWritten_[static_cast<std::size_t>(cell)] = 0;
    }
    if (allWritten_) {
        written_.resize(stamp_.size());
        for (std::size_t cell = 0; cell < written_.size(); ++cell) {
            written_[cell] = static_cast<std::int32_t>(cell);
        }
    }
    for (const std::int32_t cell : written_) {
        Mark(cell);
    }
    written_.clear();
    allWritten_ = false;
    // A time that was moved earlier leaves its later entry behind; that one only marks a
    // cell that does not change, which costs a redraw and is never missed.
    while (!due_.empty() && due_.top().time <= now) {
        if (static_cast<std::size_t>(due_.top().cell) < stamp_.size()) {
            Mark(due_.top().cell);
        }
        due_.pop();
    }
    return taken_;
}

void RedrawCells::Reset() {
    grid_.reset();
    written_.clear();
    isWritten_.clear();
    allWritten_ = false;
    due_ = {};
    taken_.clear();
    stamp_.clear();
    take_ = 0;
}
