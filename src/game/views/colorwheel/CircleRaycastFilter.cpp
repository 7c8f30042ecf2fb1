/*
 * Accepts a pointer by its distance from the pivot in local space; a screen point that cannot be
 * converted is a miss. With a width of 200, the local point (80, 60) is 100 away and still hits.
 */
#include "CircleRaycastFilter.h"

#include <cassert>

#include <glm/geometric.hpp>

#include "engine/ui/RectTransform.h"

bool CircleRaycastFilter::IsRaycastLocationValid(engine::Vector2 screenPosition,
                                                 const engine::Camera* eventCamera) const {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform());
    assert(rect && "CircleRaycastFilter: its object needs a RectTransform");
    const auto local = rect->ScreenPointToLocalPoint(screenPosition, eventCamera);
    // The local space has the pivot at its origin.
    return local && glm::length(*local) <= rect->rect().width / 2;
}
