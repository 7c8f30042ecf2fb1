#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/controllers/ScheduledColours.h"
#include "game/model/SpotStateGrid.h"

// Which spots of the board have had their reveal effect asked for since their colour came
// into view: one mark a spot, row-major like the grid. A spot is marked in the first pass
// whose time reaches its colour's time and unmarked in the first pass that sees it without
// a scheduled colour, so each showing of a colour asks for one effect. A pass follows the
// colours scheduled since the one before; only a new grid is walked spot by spot. Main
// thread only.
class RevealEffectMarks {
public:
    // What one pass found.
    struct Walk {
        // Some spot's colour is scheduled for a time still ahead.
        bool pendingReveals = false;
        // Spots marked in this pass.
        bool newEffects = false;
    };

    // The pass over `grid` at game time `now`, from what was `scheduled` in it since the last
    // pass, appending the row-major index of each spot it marks to `requests`: in cell order
    // after a walk of the whole grid, otherwise in the order their colours came due. The marks
    // are all cleared first when the grid's size differs from the last one, and kept through
    // a grid of the same size: a new level's spots have no colour scheduled, so the walk
    // clears them anyway.
    Walk Mark(const SpotStateGrid& grid, const ScheduledColours::Taken& scheduled, double now,
              std::vector<std::int32_t>& requests);

    bool IsMarked(std::size_t cell) const { return cell < marks_.size() && marks_[cell] != 0; }

private:
    // Spots whose colours were scheduled for one time: cells_[begin, end).
    struct Run {
        double time;
        std::size_t begin;
        std::size_t end;
        bool operator>(const Run& other) const { return time > other.time; }
    };

    void WalkWhole(const SpotStateGrid& grid, double now, std::vector<std::int32_t>& requests);
    void Schedule(const ScheduledColours::Taken& scheduled, std::size_t size);
    void PushRun(double time, std::size_t begin);
    void MarkDue(const SpotStateGrid& grid, double now, std::vector<std::int32_t>& requests);
    bool Pending(const SpotStateGrid& grid);
    void Compact();

    std::vector<std::uint8_t> marks_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    // The colours scheduled and not yet seen due, as runs in a heap by time (earliest on top).
    // A cell may sit in several runs (its time moved earlier); a run's cells that are marked
    // by then are passed over.
    std::vector<Run> runs_;
    std::vector<std::int32_t> cells_;
    std::size_t liveCells_ = 0;
    // Cells ahead in time found by a walk of the whole grid.
    std::vector<std::int32_t> ahead_;
};
