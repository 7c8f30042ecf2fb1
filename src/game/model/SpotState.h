#pragma once

#include <cstdint>
#include <type_traits>

#include "HintType.h"

// A number of neighbours of a spot: 0 to 8.
using SpotNeighborCount = std::int8_t;

// The play state of one spot, as a live view into its grid (SpotStateGrid): the fields are
// references to the grid's own storage, so the rules change a state in place through it and
// a view that keeps it sees the live state for as long as the grid lives.
template <bool Const>
class BasicSpotState {
    template <class T>
    using Field = std::conditional_t<Const, const T&, T&>;

public:
    // Uncovered: drawn grey (or empty) and open to guesses.
    Field<bool> isRevealed;
    // The colour is scheduled to show from showColorTime on. Once set during a level, it and
    // isRevealed stay set, and showColorTime only moves earlier.
    Field<bool> showColor;
    // Game time in seconds; meaningful only while showColor is set.
    Field<double> showColorTime;
    // Figures over the spot's hidden neighbours for the selected colour, rewritten for every
    // spot whenever the hints are recomputed.
    Field<HintType> hint;
    Field<SpotNeighborCount> currentColorNeighbors;
    Field<SpotNeighborCount> otherColoredNeighbors;
};

using SpotState = BasicSpotState<false>;
using ConstSpotState = BasicSpotState<true>;
