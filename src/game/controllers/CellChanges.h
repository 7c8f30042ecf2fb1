#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What the rules changed in a grid of spot states: the cells they wrote (a cell may be noted
// more than once), and each colour they scheduled with the time it shows from. Cells are
// row-major indices into the grid.
class CellChanges {
public:
    struct Shown {
        double time;
        std::int32_t cell;
    };

    void NoteWritten(std::size_t cell) { written_.push_back(static_cast<std::int32_t>(cell)); }
    // The cell's colour shows from `time` on (newly scheduled, or moved earlier).
    void NoteShown(std::size_t cell, double time) {
        written_.push_back(static_cast<std::int32_t>(cell));
        shown_.push_back({time, static_cast<std::int32_t>(cell)});
    }

    // Every cell may have been written (a recomputation of the whole grid).
    void NoteAllWritten() { allWritten_ = true; }

    bool AllWritten() const { return allWritten_; }
    const std::vector<std::int32_t>& Written() const { return written_; }
    const std::vector<Shown>& ShownCells() const { return shown_; }
    bool Empty() const { return written_.empty() && !allWritten_; }
    void Clear() {
        written_.clear();
        shown_.clear();
        allWritten_ = false;
    }

private:
    std::vector<std::int32_t> written_;
    std::vector<Shown> shown_;
    bool allWritten_ = false;
};
