/*
 * Reports the gamepad on every frame in which either axis is past the threshold, in either
 * direction: -0.6 counts like 0.6.
 */
#include "GamepadInputDetector.h"

#include <cmath>

#include "engine/input/GamepadPlayer.h"
#include "game/controllers/ControlsController.h"
#include "game/controllers/GameInputBindings.h"

void GamepadInputDetector::Update() {
    if (std::abs(engine::GamepadPlayer::GetAxis(GameInputBindings::kHorizontal)) > kThreshold ||
        std::abs(engine::GamepadPlayer::GetAxis(GameInputBindings::kVertical)) > kThreshold) {
        ControlsController::DetectedGamepad();
    }
}
