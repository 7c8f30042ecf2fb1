/*
 * Turns each shoulder press into one palette step, +1 or -1. The two checks are independent, so
 * pressing both in one frame makes both calls.
 */
#include "GamepadColorSelection.h"

#include "engine/input/GamepadPlayer.h"
#include "game/controllers/ColorController.h"
#include "game/controllers/GameInputBindings.h"

void GamepadColorSelection::Update() {
    if (engine::GamepadPlayer::GetButtonDown(GameInputBindings::kNextColor)) {
        ColorController::ChangeColor(1);
    }
    if (engine::GamepadPlayer::GetButtonDown(GameInputBindings::kPrevColor)) {
        ColorController::ChangeColor(-1);
    }
}
