#pragma once

#include <memory>
#include <span>
#include <vector>

#include "CellChanges.h"
#include "game/model/SpotStateGrid.h"

// The colours the rules scheduled in the grid in play since the last take, for one reader that
// follows the grid from them instead of walking every spot each frame (the reveal effects).
// The rules only ever schedule a colour or move its time earlier; a colour goes away only with
// a new grid, which its reader walks whole. Main thread only.
class ScheduledColours {
public:
    struct Taken {
        // Walk the whole grid: it is not the one followed so far, or more was scheduled than
        // the grid has cells. `shown` is then empty.
        bool whole = true;
        // Each colour scheduled, with the time it shows from, in the order the rules set them.
        std::span<const CellChanges::Shown> shown;
    };

    // The rules' changes to `grid`. Changes to another grid than the one followed so far start
    // over with that grid.
    void Add(const std::shared_ptr<const SpotStateGrid>& grid, const CellChanges& changes);

    // What was scheduled in `grid` since the previous take. Valid until the next call.
    Taken Take(const std::shared_ptr<const SpotStateGrid>& grid);

    void Reset();

private:
    void Follow(const std::shared_ptr<const SpotStateGrid>& grid);

    std::weak_ptr<const SpotStateGrid> grid_;
    std::size_t cells_ = 0;
    bool whole_ = true;
    std::vector<CellChanges::Shown> shown_;
    std::vector<CellChanges::Shown> taken_;
};
