#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "HintType.h"
#include "skeinworks/client/data/ValueTraits.h"

// The play state of one spot. The rules change it in place; views that were handed the
// object see its live state.
class SpotState {
public:
    // Uncovered: drawn grey (or empty) and open to guesses.
    bool isRevealed = false;
    // The colour is scheduled to show from showColorTime on. Once set during a level, it and
    // isRevealed stay set, and showColorTime only moves earlier.
    bool showColor = false;
    // Game time in seconds; meaningful only while showColor is set.
    double showColorTime = 0;
    // Figures over the spot's hidden neighbours for the selected colour, rewritten for every
    // spot whenever the hints are recomputed.
    HintType hint = HintType::None;
    std::int32_t currentColorNeighbors = 0;
    std::int32_t otherColoredNeighbors = 0;
};

// The states of a board, indexed [row][col], every row as long as the board is wide. The
// grid is held as std::shared_ptr<SpotStateGrid>: that list is the object the store and its
// readers share, so the rules change states in place and store the same grid again for the
// listeners. Rows are never shared or replaced on their own, so they are plain vectors; each
// state is its own shared object so that a view can keep the live state of one spot.
using SpotStateGrid = std::vector<std::vector<std::shared_ptr<SpotState>>>;

template <>
struct Skein::ValueTraits<std::shared_ptr<SpotState>>
    : Skein::ClassTraits<SpotState, Skein::ValueTraits<std::shared_ptr<SpotState>>> {
    static TypeDesc Describe() { return DescribeClass("SpotState"); }
};
