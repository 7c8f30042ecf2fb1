/*
 * Passes the call straight to GameController's static method, keeping no state.
 */
#include "NextLevelButton.h"

#include "game/controllers/GameController.h"

void NextLevelButton::Next() {
    GameController::NextLevel();
}
