/*
 * Connects in Awake; each PostWin then plays a random video if videoManager is set.
 */
#include "CelebrationOnWin.h"

#include "game/controllers/GameController.h"

void CelebrationOnWin::Awake() {
    postWin_ = GameController::PostWin.Connect(*this, [this] {
        if (videoManager) {
            videoManager->PlayRandomVideo();
        }
    });
}
