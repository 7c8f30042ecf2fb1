#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "CellChanges.h"
#include "engine/math/Color.h"
#include "game/model/BoardState.h"
#include "game/model/SpotStateGrid.h"

// The neighbour counts and hints of a board for one colour. For each cell: how many of its
// in-board neighbours (itself excluded) are hidden (uncovered, colour not scheduled), and how
// many of those have the colour; every spot state gets the figures, a board one spot wide or
// high counts nothing. The counts are kept between computations, so a later one only
// writes the states whose figures changed (and notes them), and the reveal loop updates
// them from the cells the rules wrote instead of walking the board.
class NeighbourCounts {
public:
    // Every cell's figures from the grid's states as they stand.
    void Show(const std::shared_ptr<const BoardState>& board,
              const std::shared_ptr<SpotStateGrid>& grid, const engine::Color& color,
              CellChanges& changes);
    // The same figures, updated from the cells noted since the last computation when the
    // board, the grid and the colour are the ones it was made for; otherwise Show. Sound as
    // long as the states changed only through the rules since.
    void Update(const std::shared_ptr<const BoardState>& board,
                const std::shared_ptr<SpotStateGrid>& grid, const engine::Color& color,
                CellChanges& changes);
    // The rules wrote these cells of `grid`: their hidden state may have changed.
    void NoteWritten(const SpotStateGrid& grid, const CellChanges& changes);

    // The counts of every cell, without touching the states.
    void Fill(const BoardState& board, const SpotStateGrid& grid, const engine::Color& color);
    // Cells of `width` x `height`; the counts are kept when the size is the same.
    void Resize(std::int32_t width, std::int32_t height);
    // The cell's figures into its state.
    void CopyTo(std::size_t cell, SpotState state) const;

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }

    void Reset();

private:
    // Fills the counts; with `grid` writable the figures go into the states as well.
    void Compute(const BoardState& board, const SpotStateGrid& states, SpotStateGrid* write,
                 const engine::Color& color, CellChanges* changes);
    void Write(SpotStateGrid& grid, std::size_t cell, CellChanges& changes) const;
    void Track(const std::shared_ptr<const BoardState>& board,
               const std::shared_ptr<SpotStateGrid>& grid, const engine::Color& color);
    bool Tracks(const std::shared_ptr<const BoardState>& board,
                const std::shared_ptr<SpotStateGrid>& grid, const engine::Color& color) const;

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<std::uint8_t> hidden_;        // hidden neighbours per cell
    std::vector<std::uint8_t> colored_;       // hidden neighbours with the colour per cell
    std::vector<std::uint8_t> isHidden_;      // the cell itself, at the last computation
    std::vector<std::uint8_t> classWeights_;  // per colour class of the board

    std::weak_ptr<const BoardState> board_;
    std::weak_ptr<SpotStateGrid> grid_;
    engine::Color color_;
    bool valid_ = false;
    std::vector<std::int32_t> dirty_;
    std::vector<std::uint8_t> isDirty_;
    std::vector<std::int32_t> affected_;
    std::vector<std::uint8_t> isAffected_;
    // Rows of the rolling 3x3 sums.
    std::vector<std::uint8_t> rowValues_;
    std::vector<std::uint8_t> rowSums_;
};
