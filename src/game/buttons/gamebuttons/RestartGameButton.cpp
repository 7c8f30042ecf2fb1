/*
 * Hands the restart to GameController's static method and keeps no state.
 */
#include "RestartGameButton.h"

#include "game/controllers/GameController.h"

void RestartGameButton::Restart() {
    GameController::RestartLevel();
}
