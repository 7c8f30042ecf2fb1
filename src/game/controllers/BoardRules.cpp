/*
 * Decides what a guess is worth and writes the resulting colours and uncovered cells into the
 * grid. A reveal starts with one queued cell; each flood step colours the queued cells at the
 * current time, schedules their same-coloured neighbours for the next time and queues those for
 * the following step. Writes go through SpotState views into the grid, and changed cells are noted
 * in the caller's CellChanges. The grid's coloredSpots counter rises once per non-empty spot, when
 * its colour is first scheduled, and IsComplete relies on it. Nothing here reads the clock: times
 * come from the caller.
 */
#include "BoardRules.h"

#include <algorithm>

#include "game/model/ColorEquality.h"

GuessResult BoardRules::Judge(const BoardState& board, const SpotStateGrid& grid, std::int32_t row,
                              std::int32_t col, const engine::Color& selected, double now) {
    if (!board.spots.Contains(row, col) || !Matches(board, grid)) {
        return GuessResult::Invalid;
    }
    const SpotData& spot = board.At(row, col);
    const ConstSpotState state = grid.At(row, col);
    // A spot whose colour is scheduled but not yet showing can still be guessed. With a show time
    // of 10.0, a guess at 9.8 or at exactly 10.0 is judged, and one at 10.1 is Invalid.
    if (spot.isEmpty || !state.isRevealed || (state.showColor && now > state.showColorTime)) {
        return GuessResult::Invalid;
    }
    return ColorEquality::AreEqual(spot.color, selected) ? GuessResult::Correct
                                                         : GuessResult::Incorrect;
}

void BoardRules::StartReveal(Reveal& reveal, const SpotData& spot, double now) {
    reveal.startTime = now;
    reveal.currentTime = now;
    // Holds only the part of the delay above the minimum, because the flood step adds
    // MINIMUM_REVEAL_TIME back. The first wait is therefore INITIAL_REVEAL_TIME.
    reveal.currentStepDelay = static_cast<double>(INITIAL_REVEAL_TIME - MINIMUM_REVEAL_TIME);
    reveal.currentStep = 0;
    reveal.Bounds = {static_cast<float>(spot.col), static_cast<float>(spot.row), 0, 0};
    reveal.currentQueue.Clear();
    reveal.nextQueue.Clear();
    // Without a board, or with a spot outside it, the queue stays empty and the reveal has nothing
    // to flood.
    if (reveal.board && reveal.board->spots.Contains(spot.row, spot.col)) {
        reveal.currentQueue.Push(
            static_cast<std::int32_t>(reveal.board->spots.Index(spot.row, spot.col)));
    }
}

// The state is passed by value but refers to the grid's own fields, so these writes reach the
// grid. The earliest time wins: with 5.0 already set, 4.5 replaces it and 6.0 does not.
void BoardRules::SetSpotCorrect(SpotState state, double atTime) {
    state.isRevealed = true;
    if (!state.showColor) {
        state.showColor = true;
        state.showColorTime = atTime;
    } else if (atTime < state.showColorTime) {
        state.showColorTime = atTime;
    }
}

void BoardRules::Colour(const SpotData& spot, SpotState state, std::size_t cell, double atTime,
                        SpotStateGrid& grid, CellChanges& changes) {
    // The old values must be copied before SetSpotCorrect, which overwrites them through the same
    // view. They tell a first colouring, which is counted, from an earlier show time or a mere
    // uncovering, which are not.
    const bool wasColoured = state.showColor;
    const double before = state.showColorTime;
    const bool wasRevealed = state.isRevealed;
    SetSpotCorrect(state, atTime);
    if (!wasColoured) {
        grid.coloredSpots += spot.isEmpty ? 0 : 1;
        changes.NoteShown(cell, state.showColorTime);
    } else if (state.showColorTime != before) {
        changes.NoteShown(cell, state.showColorTime);
    } else if (!wasRevealed) {
        changes.NoteWritten(cell);
    }
}

void BoardRules::Uncover(SpotStateGrid& grid, std::size_t cell, CellChanges& changes) {
    bool& revealed = grid.Revealed()[cell];
    // Noting only real changes keeps the overlapping blocks of neighbouring spots from listing the
    // same cell again and again.
    if (!revealed) {
        revealed = true;
        changes.NoteWritten(cell);
    }
}

void BoardRules::SetCorrect(const BoardState& board, SpotStateGrid& grid, const SpotData& spot,
                            double atTime, CellChanges& changes) {
    if (!Matches(board, grid) || !board.spots.Contains(spot.row, spot.col)) {
        return;
    }
    const std::size_t cell = grid.Index(spot.row, spot.col);
    // Only the row and column of the given spot are used; its data is read from the board. One
    // index serves both because Matches has already passed.
    Colour(board.spots[cell], grid[cell], cell, atTime, grid, changes);
    const NeighborBlock block = grid.GetInBoundNeighbors(spot.row, spot.col);
    for (std::int32_t r = block.lowerRow; r <= block.upperRow; ++r) {
        for (std::int32_t c = block.lowerCol; c <= block.upperCol; ++c) {
            Uncover(grid, grid.Index(r, c), changes);
        }
    }
}

void BoardRules::SetSpotRevealed(const BoardState& board, SpotStateGrid& grid, const SpotData& spot,
                                 CellChanges& changes) {
    if (Matches(board, grid) && board.spots.Contains(spot.row, spot.col)) {
        Uncover(grid, grid.Index(spot.row, spot.col), changes);
    }
}

// Tests whether a colour is scheduled, not whether its time has come. A spot outside the grid is
// not correct.
bool BoardRules::IsCorrect(const SpotStateGrid& grid, const SpotData& spot) {
    return grid.Contains(spot.row, spot.col) && grid.At(spot.row, spot.col).showColor;
}

bool BoardRules::IsRevealed(const SpotStateGrid& grid, const SpotData& spot) {
    return grid.Contains(spot.row, spot.col) && grid.At(spot.row, spot.col).isRevealed;
}

void BoardRules::FloodFillRevealStep(Reveal& reveal, const BoardState& board, SpotStateGrid& grid,
                                     CellChanges& changes) {
    const double t = reveal.currentTime;
    // The wait in step k, from 0, is MINIMUM_REVEAL_TIME + (INITIAL_REVEAL_TIME -
    // MINIMUM_REVEAL_TIME) * REVEAL_TIME_STEP_REDUCTION^k, since only the part above the minimum
    // is scaled at the end of each step.
    const double next = (t + reveal.currentStepDelay) + static_cast<double>(MINIMUM_REVEAL_TIME);
    if (!Matches(board, grid) || reveal.board.get() != &board) {
        // Its cells are not this board's, or have no states: the flood runs out.
        reveal.currentQueue.Clear();
    }
    while (!reveal.currentQueue.Empty()) {
        const auto cell = static_cast<std::size_t>(reveal.currentQueue.Pop());
        const SpotData& spot = board.spots[cell];
        SetCorrect(board, grid, spot, t, changes);
        engine::Rect& b = reveal.Bounds;
        const auto column = static_cast<float>(spot.col);
        const auto row = static_cast<float>(spot.row);
        // The new edges are worked out from the old x and y, which must be replaced last. From x 4
        // and width 0, column 6 gives width 2; column 3 then gives x 3 and width max(6, 3) - 3 =
        // 3.
        const float x = std::min(b.x, column);
        const float y = std::min(b.y, row);
        b.width = std::max(b.x + b.width, column) - x;
        b.height = std::max(b.y + b.height, row) - y;
        b.x = x;
        b.y = y;
        const NeighborBlock block = board.GetInBoundNeighbors(spot);
        for (std::int32_t r = block.lowerRow; r <= block.upperRow; ++r) {
            for (std::int32_t c = block.lowerCol; c <= block.upperCol; ++c) {
                const std::size_t around = board.spots.Index(r, c);
                if (around == cell) {
                    continue;
                }
                const SpotData& neighbor = board.spots[around];
                if (!ColorEquality::AreEqual(neighbor.color, spot.color)) {
                    continue;
                }
                const SpotState state = grid[around];
                // The strict comparison queues a neighbour shared by two cells only once per step,
                // as the second cell finds the time already equal to next. It also stops the flood
                // from turning back to cells coloured earlier. A cell another reveal set for 8.0
                // is taken over and queued if next is 7.5.
                if (!state.showColor || state.showColorTime > next) {
                    if (!state.showColor) {
                        state.showColor = true;
                        // Counted when scheduled, so completion can be reached before the last
                        // colours show. When the cell is popped, SetCorrect finds it coloured and
                        // does not count it again, but does uncover its block.
                        grid.coloredSpots += neighbor.isEmpty ? 0 : 1;
                    }
                    state.showColorTime = next;
                    changes.NoteShown(around, next);
                    reveal.nextQueue.Push(static_cast<std::int32_t>(around));
                }
            }
        }
    }
    // The neighbours gathered in this step become the queue of the next one, whose currentTime is
    // the very time they were scheduled for.
    std::swap(reveal.currentQueue, reveal.nextQueue);
    reveal.nextQueue.Clear();
    ++reveal.currentStep;
    reveal.currentTime = next;
    reveal.currentStepDelay =
        reveal.currentStepDelay * static_cast<double>(REVEAL_TIME_STEP_REDUCTION);
}

bool BoardRules::IsComplete(const BoardState& board, const SpotStateGrid& grid) {
    if (Matches(board, grid)) {
        // Comparing counters avoids a walk over the grid, but holds only while whoever sets
        // showColor also keeps coloredSpots up to date.
        return grid.coloredSpots >= board.NonEmptySpots();
    }
    // No spot has a state: complete only when no spot needs one.
    return board.NonEmptySpots() == 0;
}

std::vector<Highlight> BoardRules::HighlightAround(const BoardState& board,
                                                   const SpotStateGrid& grid, const SpotData& spot,
                                                   double time, double timeInc) {
    std::vector<Highlight> highlights;
    const NeighborBlock block = board.GetInBoundNeighbors(spot);
    for (std::int32_t r = block.lowerRow; r <= block.upperRow; ++r) {
        for (std::int32_t c = block.lowerCol; c <= block.upperCol; ++c) {
            const SpotData& around = board.At(r, c);
            if (around.isEmpty || IsCorrect(grid, around)) {
                continue;
            }
            // Time advances only for spots that are listed, so skipped ones leave no gap: from 2.0
            // in steps of 0.5, three listed spots get 2.0, 2.5 and 3.0 in row order. The centre
            // spot is listed too if it qualifies.
            highlights.push_back(Highlight{r, c, time});
            time += timeInc;
        }
    }
    return highlights;
}
