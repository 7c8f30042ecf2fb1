#pragma once

#include "engine/math/Vector.h"

// Reports the size of a spot object, in its parent's units.
class ISpotSizeProvider {
public:
    virtual ~ISpotSizeProvider() = default;
    virtual engine::Vector2 GetSpotSize() const = 0;
};
