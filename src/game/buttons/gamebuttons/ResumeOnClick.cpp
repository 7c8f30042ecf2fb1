/*
 * Resumes on the press, not the release, whichever pointer button it was.
 */
#include "ResumeOnClick.h"

#include "game/controllers/GameController.h"

void ResumeOnClick::OnPointerDown(const engine::PointerEventData& /*eventData*/) {
    GameController::ResumeGame();
}
