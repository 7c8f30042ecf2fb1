#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Camera;

// A hit-test hook: a component of an interface object that narrows where inside its
// rectangle the object takes the pointer (a ring that lets its hole through). Consulted only
// for points inside the rectangle; a filter that is a disabled behaviour does not refuse.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    // `screenPosition` in pixels, origin bottom left; `eventCamera` is the canvas's camera,
    // null for an overlay canvas (RectTransform::ScreenPointToLocalPoint takes both).
    virtual bool IsRaycastLocationValid(Vector2 screenPosition,
                                        const Camera* eventCamera) const = 0;
};

}  // namespace engine
