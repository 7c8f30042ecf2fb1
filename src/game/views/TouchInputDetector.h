#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

// Switches the control type to touch while a finger is on the screen, and to the mouse when
// the mouse moves with no finger down. A move in the frame in which the left button comes up
// does not count: a lifted finger may leave such a move behind.
class TouchInputDetector : public engine::Behaviour {
public:
    // Screen pixels, where the mouse was in the previous frame.
    engine::Vector3 lastMousePosition{0, 0, 0};

protected:
    void Start() override;
    void Update() override;
};
