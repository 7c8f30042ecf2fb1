#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "CellChanges.h"
#include "Reveal.h"
#include "engine/math/Color.h"
#include "game/model/BoardState.h"
#include "game/model/GuessResult.h"
#include "game/model/Highlight.h"
#include "game/model/SpotStateGrid.h"

// The rules of play as functions of a board and its grid of spot states: judging a guess,
// colouring a spot, one wave of a flood, completion and the start outlines. They touch no
// store and no engine; every state they change is noted in `changes`. A grid whose size
// is not the board's has no state for any spot: nothing is judged, coloured or flooded on it.
class BoardRules {
public:
    static constexpr float INITIAL_REVEAL_TIME = 0.2f;
    static constexpr float MINIMUM_REVEAL_TIME = 0.016f;
    static constexpr float REVEAL_TIME_STEP_REDUCTION = 0.9f;

    BoardRules() = delete;

    static bool Matches(const BoardState& board, const SpotStateGrid& grid) {
        return board.Width() == grid.Width() && board.Height() == grid.Height();
    }

    // Invalid off the board, on an empty or covered spot, and on a spot whose colour showed
    // before `now`; Incorrect when the spot's colour is not `selected`; otherwise Correct.
    static GuessResult Judge(const BoardState& board, const SpotStateGrid& grid, std::int32_t row,
                             std::int32_t col, const engine::Color& selected, double now);

    // A reveal from the spot, its first wave the spot alone, timed from `now`.
    static void StartReveal(Reveal& reveal, const SpotData& spot, double now);

    // Colours the state from `atTime` on (an earlier time already set stays) and uncovers it.
    static void SetSpotCorrect(SpotState state, double atTime);
    // SetSpotCorrect on the spot's state, counted for completion, then uncovers its 3x3 block.
    static void SetCorrect(const BoardState& board, SpotStateGrid& grid, const SpotData& spot,
                           double atTime, CellChanges& changes);
    static void SetSpotRevealed(const BoardState& board, SpotStateGrid& grid, const SpotData& spot,
                                CellChanges& changes);
    static bool IsCorrect(const SpotStateGrid& grid, const SpotData& spot);
    static bool IsRevealed(const SpotStateGrid& grid, const SpotData& spot);

    // Computes the reveal's next wave: colours its spots at the wave's time, admits their
    // same-coloured neighbours to the wave after it, then moves the timing on.
    static void FloodFillRevealStep(Reveal& reveal, const BoardState& board, SpotStateGrid& grid,
                                    CellChanges& changes);

    // Every non-empty spot has its colour scheduled.
    static bool IsComplete(const BoardState& board, const SpotStateGrid& grid);

    // Outlines around the spot's clipped 3x3 block in reading order, skipping empty and
    // coloured spots, the first at `time` and each next one `timeInc` later.
    static std::vector<Highlight> HighlightAround(const BoardState& board,
                                                  const SpotStateGrid& grid, const SpotData& spot,
                                                  double time, double timeInc);

private:
    // Colours the cell's state at `atTime`; a newly coloured non-empty spot is counted.
    static void Colour(const SpotData& spot, SpotState state, std::size_t cell, double atTime,
                       SpotStateGrid& grid, CellChanges& changes);
    static void Uncover(SpotStateGrid& grid, std::size_t cell, CellChanges& changes);
};
