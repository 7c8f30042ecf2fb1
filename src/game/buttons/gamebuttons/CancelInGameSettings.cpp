#include "CancelInGameSettings.h"

#include "engine/core/Input.h"
#include "game/controllers/GameController.h"

void CancelInGameSettings::Update() {
    if (engine::Input::GetButtonDown(engine::Input::kCancelButton)) {
        GameController::ResumeGame();
    }
}
