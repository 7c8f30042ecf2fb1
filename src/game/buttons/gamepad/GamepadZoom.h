#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/views/camera/BoardCameraView.h"

// The pad's zooms, in every mode. The triggers zoom while held: the deflection picks a point
// between the zoom when the hold began and the nearest (right) or farthest (left) zoom, and
// letting go snaps back to where the hold began. The right stick zooms on and on, except
// during a hold.
class GamepadZoom : public engine::Behaviour {
public:
    // Setting: the player's camera.
    engine::Ref<BoardCameraView> userCamera;
    // Zoom per second at full tilt of the right stick.
    float zoomSpeed = 1.0f;
    bool zooming = false;
    float startingZoom = 0.0f;

protected:
    void Update() override;
};
