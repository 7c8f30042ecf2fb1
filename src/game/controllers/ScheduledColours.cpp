#include "ScheduledColours.h"

void ScheduledColours::Follow(const std::shared_ptr<const SpotStateGrid>& grid) {
    if (grid && grid_.lock() == grid) {
        return;
    }
    grid_ = grid;
    cells_ = grid ? grid->Size() : 0;
    whole_ = true;
    shown_.clear();
}

void ScheduledColours::Add(const std::shared_ptr<const SpotStateGrid>& grid,
                           const CellChanges& changes) {
    Follow(grid);
    if (whole_) {
        return;  // its reader walks the grid anyway
    }
    const std::vector<CellChanges::Shown>& shown = changes.ShownCells();
    if (shown_.size() + shown.size() > cells_) {
        // Without a take for long: a walk of the grid costs less than the list, and bounds it.
        whole_ = true;
        shown_.clear();
        return;
    }
    shown_.insert(shown_.end(), shown.begin(), shown.end());
}

ScheduledColours::Taken ScheduledColours::Take(const std::shared_ptr<const SpotStateGrid>& grid) {
    Follow(grid);
    taken_.swap(shown_);
    shown_.clear();
    const bool whole = whole_;
    whole_ = false;
    return {.whole = whole, .shown = taken_};
}

void ScheduledColours::Reset() {
    grid_.reset();
    cells_ = 0;
    whole_ = true;
    shown_.clear();
    taken_.clear();
}
