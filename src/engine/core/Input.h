#pragma once

#include "engine/math/Vector.h"

namespace engine {

// The pointer as the platform reported it for this frame: pixels, origin bottom left.
class Input {
public:
    static Vector3 mousePosition() { return mousePosition_; }
    static void SetMousePosition(const Vector3& position) { mousePosition_ = position; }

private:
    static inline Vector3 mousePosition_{0, 0, 0};
};

}  // namespace engine
