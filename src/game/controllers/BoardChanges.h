#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CellChanges.h"
#include "NeighbourCounts.h"
#include "RedrawCells.h"
#include "ScheduledColours.h"
#include "engine/math/Color.h"
#include "game/model/BoardState.h"
#include "game/model/SpotStateGrid.h"

// Where the changes the rules make to the grid in play go: the rules note them in Pending(),
// and Commit hands them to the neighbour counts (which update from them), to the set of
// cells to redraw and to the colours scheduled for the reveal effects. Main thread only.
class BoardChanges {
public:
    BoardChanges() = delete;

    static CellChanges& Pending() { return pending; }
    // Hands on what is pending for `grid`; changes to a grid that is not the one in play
    // ("game.spot_states") reach no one.
    static void Commit(const SpotStateGrid& grid);

    // The figures of every spot for `color` from the states as they stand.
    static void ShowHints(const std::shared_ptr<const BoardState>& board,
                          const std::shared_ptr<SpotStateGrid>& grid, const engine::Color& color);
    // The same figures, updated from the committed changes when that is sound.
    static void UpdateHints(const std::shared_ptr<const BoardState>& board,
                            const std::shared_ptr<SpotStateGrid>& grid, const engine::Color& color);

    // The cells of the grid in play to redraw this frame (RedrawCells::Take at the current
    // game time).
    static const std::vector<std::int32_t>& TakeCellsToRedraw();
    // What the rules scheduled in the grid in play since the last call (ScheduledColours::Take).
    static ScheduledColours::Taken TakeScheduledColours();

    static NeighbourCounts& Counts() { return counts; }

    static void Reset();

private:
    static void Publish(const std::shared_ptr<SpotStateGrid>& grid);

    static inline CellChanges pending;
    static inline NeighbourCounts counts;
    static inline RedrawCells redraw;
    static inline ScheduledColours scheduled;
};
