/*
 * Opens and closes the options from the gamepad and reports the pad as the control in use. When
 * both buttons go down in one frame, only the toggle counts.
 */
#include "GamepadIntroMenu.h"

#include "engine/input/GamepadPlayer.h"
#include "game/controllers/ControlsController.h"
#include "game/controllers/GameInputBindings.h"
#include "game/model/Vars.h"

void GamepadIntroMenu::Update() {
    if (engine::GamepadPlayer::GetButtonDown(GameInputBindings::kToggleSettings)) {
        // Read before DetectedGamepad, so the toggle follows the state at the press whatever that
        // call changes.
        const bool open = Vars::IsOptionsOpen();
        ControlsController::DetectedGamepad();
        Vars::SetIsOptionsOpen(!open);
    } else if (engine::GamepadPlayer::GetButtonDown(GameInputBindings::kCloseSettings)) {
        const bool open = Vars::IsOptionsOpen();
        ControlsController::DetectedGamepad();
        if (open) {
            Vars::SetIsOptionsOpen(false);
        }
    }
}
