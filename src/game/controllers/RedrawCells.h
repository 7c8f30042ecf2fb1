#pragma once

#include <cstdint>
#include <memory>
#include <queue>
#include <vector>

#include "CellChanges.h"
#include "game/model/SpotStateGrid.h"

// The cells of the grid in play whose drawn state can change from one frame to the next:
// every cell the rules wrote, and every cell whose colour's show time is reached, which
// needs no write at all (a wave's cells are written when the wave is computed, often frames
// before they show). One reader takes the set once per frame.
class RedrawCells {
public:
    // The rules' changes to `grid`. Changes to another grid than the one followed so far
    // start over with that grid.
    void Add(const std::shared_ptr<const SpotStateGrid>& grid, const CellChanges& changes);

    // The cells of `grid` whose drawn state may differ from what the previous call saw:
    // every cell written since, and every cell whose colour shows at a game time up to `now`
    // that was not yet shown at the previous call. Each cell once, in no particular order;
    // every cell of the grid after a change of all of them (the selected colour's figures).
    // Empty for a grid the rules have not written since it was stored (a new grid is drawn
    // whole by its reader). Valid until the next call.
    const std::vector<std::int32_t>& Take(const std::shared_ptr<const SpotStateGrid>& grid,
                                          double now);

    void Reset();

private:
    struct Due {
        double time;
        std::int32_t cell;
        bool operator>(const Due& other) const { return time > other.time; }
    };

    void Follow(const std::shared_ptr<const SpotStateGrid>& grid);
    void Mark(std::int32_t cell);
    void MarkWritten(std::int32_t cell);

    std::weak_ptr<const SpotStateGrid> grid_;
    // Cells written since the last take, each once (isWritten_), or all of them.
    std::vector<std::int32_t> written_;
    std::vector<std::uint8_t> isWritten_;
    bool allWritten_ = false;
    std::priority_queue<Due, std::vector<Due>, std::greater<>> due_;
    std::vector<std::int32_t> taken_;
    // The take in which each cell was last put into the set.
    std::vector<std::uint32_t> stamp_;
    std::uint32_t take_ = 0;
};
