#pragma once

#include "PointerRaycaster.h"
#include "engine/physics/Physics.h"

namespace engine {

// Finds world objects under the pointer: the ray of the event camera (the main camera)
// through the pixel, against the colliders on the layers of `eventMask`, between the
// camera's near and far planes.
class PhysicsRaycaster final : public IPointerRaycaster {
public:
    int eventMask = Physics::kDefaultRaycastLayers;

    // Nothing without a main camera, and nothing outside its viewport.
    std::optional<PointerHit> Raycast(Vector2 screenPosition) const override;
};

}  // namespace engine
