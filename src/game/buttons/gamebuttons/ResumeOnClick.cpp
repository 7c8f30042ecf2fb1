#include "ResumeOnClick.h"

#include "game/controllers/GameController.h"

void ResumeOnClick::OnPointerDown() {
    GameController::ResumeGame();
}
