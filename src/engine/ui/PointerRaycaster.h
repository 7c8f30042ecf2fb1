#pragma once

#include <optional>

#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// What a pointer at a screen position is over.
struct PointerHit {
    GameObject* object = nullptr;
    // Where the hit lies in the world: on a collider, or on the interface object's plane.
    Vector3 worldPosition{0, 0, 0};
    // From the camera that saw it, in world units.
    float distance = 0;
};

// One source of pointer targets. The event system asks its raycasters in order (the
// interface's first, then the world's) and takes the first hit.
class IPointerRaycaster {
public:
    virtual ~IPointerRaycaster() = default;
    // `screenPosition` in pixels, origin bottom left, y up.
    virtual std::optional<PointerHit> Raycast(Vector2 screenPosition) const = 0;
};

}  // namespace engine
