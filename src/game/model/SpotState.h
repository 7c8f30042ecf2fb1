#pragma once

#include <cstdint>
#include <memory>

#include "Grid.h"
#include "HintType.h"
#include "skeinworks/client/data/ValueTraits.h"

// The play state of one spot. The rules change it in place; a view that keeps a reference
// into the grid sees the live state.
class SpotState {
public:
    // Game time in seconds; meaningful only while showColor is set.
    double showColorTime = 0;
    // Figures over the spot's hidden neighbours for the selected colour, rewritten for every
    // spot whenever the hints are recomputed.
    HintType hint = HintType::None;
    std::int32_t currentColorNeighbors = 0;
    std::int32_t otherColoredNeighbors = 0;
    // Uncovered: drawn grey (or empty) and open to guesses.
    bool isRevealed = false;
    // The colour is scheduled to show from showColorTime on. Once set during a level, it and
    // isRevealed stay set, and showColorTime only moves earlier.
    bool showColor = false;
};

// The states of a board, row-major like the board's spots. The grid is the object the store
// and its readers share: the rules change states in place and store the same grid again for
// the listeners.
class SpotStateGrid : public Grid<SpotState> {
public:
    using Grid::Grid;

    // Non-empty spots whose colour is scheduled. The rules count every spot they colour, so
    // completion is known without a walk; a state changed by hand is not counted.
    std::int64_t coloredSpots = 0;
};

template <>
struct Skein::ValueTraits<std::shared_ptr<SpotStateGrid>>
    : Skein::ClassTraits<SpotStateGrid, Skein::ValueTraits<std::shared_ptr<SpotStateGrid>>> {
    static TypeDesc Describe() { return DescribeClass("SpotStateGrid"); }
};
