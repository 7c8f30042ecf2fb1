/*
 * Forwards the scene's button presses and key to GameController's static calls, and the
 * development button to StoredVariable. The cancel key is polled each frame; the rest react when
 * called.
 */
#include "GameButtons.h"

#include "GameController.h"
#include "engine/core/Input.h"
#include "game/model/StoredVariable.h"

void CancelInGameSettings::Update() {
    if (engine::Input::GetButtonDown(engine::Input::kCancelButton)) {
        GameController::ResumeGame();
    }
}

void ResumeOnClick::OnPointerDown() {
    GameController::ResumeGame();
}

void NextLevelButton::Next() {
    GameController::NextLevel();
}

void RestartGameButton::Restart() {
    GameController::RestartLevel();
}

void DebugButtons::ResetStoredData() {
    StoredVariable::ResetStoredData();
}
