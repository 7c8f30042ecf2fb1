#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/model/SpotStateGrid.h"

// Which spots of the board have had their reveal effect asked for since their colour came
// into view: one mark a spot, row-major like the grid. A spot is marked in the first walk
// whose time reaches its colour's time and unmarked in the first walk that sees it without
// a scheduled colour, so each showing of a colour asks for one effect. Main thread only.
class RevealEffectMarks {
public:
    // What one walk found.
    struct Walk {
        // Some spot's colour is scheduled for a time still ahead.
        bool pendingReveals = false;
        // Spots marked in this walk.
        bool newEffects = false;
    };

    // Walks every spot of `grid` at game time `now`, appending the row-major index of each
    // spot it marks to `requests` in cell order. The marks are all cleared first when the
    // grid's size differs from the last one walked, and kept through a grid of the same
    // size: a new level's spots have no colour scheduled, so the walk clears them anyway.
    Walk Mark(const SpotStateGrid& grid, double now, std::vector<std::int32_t>& requests);

    bool IsMarked(std::size_t cell) const { return cell < marks_.size() && marks_[cell] != 0; }

private:
    std::vector<std::uint8_t> marks_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
};
