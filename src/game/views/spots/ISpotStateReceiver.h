#pragma once

#include "game/model/SpotState.h"

// A view of a spot that is told the spot's play state. The state is a view into the grid in
// play: a receiver copies what it keeps, so that it never reads a grid replaced since.
class ISpotStateReceiver {
public:
    virtual ~ISpotStateReceiver() = default;
    virtual void SetSpotState(ConstSpotState spotState) = 0;
};
