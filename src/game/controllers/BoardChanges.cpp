/*
 * Routes the cells noted as pending to the counts, the redraw set and the colour schedule, then
 * empties the list. Both hint methods commit the rules' changes first, so the counts start from an
 * empty list, and whatever it holds afterwards is published to the redraw set alone.
 */
#include "BoardChanges.h"

#include "game/model/Vars.h"

void BoardChanges::Commit(const SpotStateGrid& grid) {
    const std::shared_ptr<SpotStateGrid> inPlay = Vars::SpotStates();
    // The grid is matched by address, so a copy with equal contents reaches no one. Its pending
    // cells are still dropped below, or they would be credited to the next grid committed.
    if (inPlay.get() == &grid && !pending.Empty()) {
        counts.NoteWritten(grid, pending);
        redraw.Add(inPlay, pending);
        scheduled.Add(inPlay, pending);
    }
    pending.Clear();
}

void BoardChanges::Publish(const std::shared_ptr<SpotStateGrid>& grid) {
    if (grid == Vars::SpotStates() && !pending.Empty()) {
        redraw.Add(grid, pending);
    }
    pending.Clear();
}

void BoardChanges::ShowHints(const std::shared_ptr<const BoardState>& board,
                             const std::shared_ptr<SpotStateGrid>& grid,
                             const engine::Color& color) {
    Commit(*grid);
    counts.Show(board, grid, color, pending);
    Publish(grid);
}

void BoardChanges::UpdateHints(const std::shared_ptr<const BoardState>& board,
                               const std::shared_ptr<SpotStateGrid>& grid,
                               const engine::Color& color) {
    Commit(*grid);
    counts.Update(board, grid, color, pending);
    Publish(grid);
}

const std::vector<std::int32_t>& BoardChanges::TakeCellsToRedraw() {
    return redraw.Take(Vars::SpotStates(), Vars::GameCurrentTime());
}

ScheduledColours::Taken BoardChanges::TakeScheduledColours() {
    return scheduled.Take(Vars::SpotStates());
}

void BoardChanges::Reset() {
    pending.Clear();
    counts.Reset();
    redraw.Reset();
    scheduled.Reset();
}
