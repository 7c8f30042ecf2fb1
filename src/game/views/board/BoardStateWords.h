#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "BoardPalette.h"
#include "BoardStateTexel.h"
#include "game/model/BoardState.h"
#include "game/model/SpotStateGrid.h"

// The state words of the board in play (BoardStateTexel), in texture order, with the share
// of coloured spots that show their colour. The words are made once per level and then
// rewritten in place: wholly for a grid not drawn before, otherwise only at the cells whose
// drawing can have changed, with the same result as a rewrite of them all. Main thread only
// (a whole rewrite of a large board does half of its rows on one more thread, and waits).
class BoardStateWords {
public:
    // What a redraw changed.
    struct Redrawn {
        // A spot's look changed (not only its figure).
        bool changed = false;
        // The band of texture rows holding every word that changed; rowCount 0 for none.
        std::int32_t firstRow = 0;
        std::int32_t rowCount = 0;
        // The sizes of the board, the grid and the words disagreed: nothing was drawn.
        bool skipped = false;
    };

    // A new level: one word a spot holding its palette index alone (0 for an empty spot or
    // a colour not in the palette), all covered, nothing shown.
    void Rebuild(const BoardState& board, const BoardPalette& palette);

    // The words of `grid` at game time `now`. `cells` (row-major indices of the grid) holds
    // every cell whose drawing may differ from the previous redraw of the same grid; a grid
    // not drawn before is drawn whole. When the sizes disagree nothing is drawn, and the
    // first such frame of a level logs a warning.
    Redrawn Redraw(const BoardState& board, const std::shared_ptr<const SpotStateGrid>& grid,
                   std::span<const std::int32_t> cells, double now);
    // Every word from `grid`; the sizes must agree.
    Redrawn RedrawAll(const SpotStateGrid& grid, double now);

    // Shown coloured spots over coloured spots, as of the last redraw; not a number when the
    // board has no coloured spot.
    float PercentCompleted() const;

    std::span<const std::uint32_t> Words() const { return words_; }
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }

private:
    bool Fits(const BoardState& board, const SpotStateGrid& grid) const;
    void Rewrite(ConstSpotState state, std::size_t cell, std::size_t index, double now,
                 Redrawn& redrawn);
    static void Widen(Redrawn& redrawn, std::int32_t row);

    std::vector<std::uint32_t> words_;
    // Per spot, row-major: 1 for an empty spot.
    std::vector<std::uint8_t> empty_;
    // Scratch of whole rows for the whole redraw: the look bits of a block of spots.
    std::vector<std::uint8_t> lookBits_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int64_t coloredSpots_ = 0;
    std::int64_t shownSpots_ = 0;
    std::weak_ptr<const SpotStateGrid> drawnGrid_;
    bool warned_ = false;
};
