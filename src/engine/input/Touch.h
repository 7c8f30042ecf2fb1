#pragma once

#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during a frame. A touch that ends or is cancelled is listed in
// that frame with its last position and is gone in the next.
struct Touch {
    // Small and at least 0: the lowest id free when the finger went down.
    int fingerId = 0;
    // Pixels, origin bottom left, y up.
    Vector2 position{0, 0};
    // Pixels moved since the previous frame.
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
