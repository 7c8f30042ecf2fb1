/*
 * Compares the mouse position from frame to frame and reports touch or mouse use to
 * ControlsController.
 */
#include "TouchInputDetector.h"

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "game/controllers/ControlsController.h"

void TouchInputDetector::Start() {
    // Otherwise the first frame would measure a move from the origin.
    lastMousePosition = engine::Input::mousePosition();
}

void TouchInputDetector::Update() {
    const bool touched = engine::Input::touchCount() > 0;
    if (touched) {
        ControlsController::DetectedTouch();
    }
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector3 moved = mouse - lastMousePosition;
    // The squared length is compared, so 1e-10 means a distance of 1e-5 pixels.
    if (glm::dot(moved, moved) >= 1e-10f && !touched &&
        !engine::Input::GetMouseButtonUp(engine::MouseButton::Left)) {
        ControlsController::DetectedMouse();
    }
    // Also updated while touched, so movement during a touch is not counted after it.
    lastMousePosition = mouse;
}
