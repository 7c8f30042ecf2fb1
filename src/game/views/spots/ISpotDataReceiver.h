#pragma once

#include "game/model/SpotData.h"

// A view of a spot that is told which spot it shows.
class ISpotDataReceiver {
public:
    virtual ~ISpotDataReceiver() = default;
    virtual void SetSpotData(const SpotData& spotData) = 0;
};
