#pragma once

#include "engine/core/Behaviour.h"

namespace Tessaro::UI {

// The switch point (width over height from which a screen counts as landscape) for every
// FlexibleElement on its object or below that has none of its own.
class OrientationAspectProvider final : public engine::Behaviour {
public:
    float LandscapeAspectRatio = 1;
};

}  // namespace Tessaro::UI
