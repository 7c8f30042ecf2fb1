#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/IRaycastFilter.h"

// Narrows an interface object's hit area to a disc: the points no farther from its pivot than
// half its rectangle's width, the edge included. The colour wheel takes the pointer on its
// ring, not in the corners of its square.
class CircleRaycastFilter : public engine::Behaviour, public engine::IRaycastFilter {
public:
    bool IsRaycastLocationValid(engine::Vector2 screenPosition,
                                const engine::Camera* eventCamera) const override;
};
