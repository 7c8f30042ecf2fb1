#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/views/camera/BoardCameraView.h"

// The stick moves the camera's target spot by spot while the game is in play, in eight
// directions, repeating while it is held: the first step as the stick passes movementValue,
// the next after minRepeatRate, then faster the farther the stick leans, down to
// maxRepeatRate at full tilt. The stick must fall below resetValue for the next step to come
// at once again.
class GamepadPan : public engine::Behaviour {
public:
    // Setting: the player's camera.
    engine::Ref<BoardCameraView> userCamera;
    // Seconds.
    float minRepeatRate = 0.333f;
    float maxRepeatRate = 0.1f;
    float repeatTimer = 0.0f;
    float resetValue = 0.25f;
    float movementValue = 0.5f;
    // A step has been made since the stick last fell below resetValue.
    bool multipleRepeats = false;

    // The step (columns, rows; rows grow downwards) for a stick at `angle` degrees
    // (0 right, 90 up); a NaN angle gives none.
    static engine::Vector2 StepAt(float angle);

protected:
    void Update() override;
};
