/*
 * Polls the pause button once per update and turns one press into a resume on the pause screen or
 * a pause in other modes.
 */
#include "GamepadOpenMenu.h"

#include "engine/input/GamepadPlayer.h"
#include "game/controllers/GameController.h"
#include "game/controllers/GameInputBindings.h"
#include "game/model/Vars.h"
#include "game/views/GameScreen.h"

void GamepadOpenMenu::Update() {
    if (!engine::GamepadPlayer::GetButtonDown(GameInputBindings::kPause)) {
        return;
    }
    if (Vars::mode() == GameScreen::kPause) {
        GameController::ResumeGame();
    } else {
        GameController::PauseGame();
    }
}
