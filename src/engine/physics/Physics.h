#pragma once

#include <limits>

#include "Collider.h"

namespace engine {

// Ray casts against the colliders of the loaded objects.
class Physics {
public:
    // The layer whose objects rays pass through by default.
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    // The nearest hit within `maxDistance` among colliders on the layers of `layerMask`.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
