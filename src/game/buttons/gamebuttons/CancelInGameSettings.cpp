/*
 * Checks the button in Update and resumes once per press, not for as long as it is held.
 */
#include "CancelInGameSettings.h"

#include "engine/input/Input.h"
#include "game/controllers/GameController.h"
#include "game/controllers/GameInputBindings.h"

void CancelInGameSettings::Update() {
    if (engine::Input::GetButtonDown(GameInputBindings::kCancel)) {
        GameController::ResumeGame();
    }
}
