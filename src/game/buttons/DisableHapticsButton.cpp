/*
 * Forwards both switch calls to HapticsController and keeps no state itself.
 */
#include "DisableHapticsButton.h"

#include "game/controllers/HapticsController.h"

void DisableHapticsButton::Mute() {
    HapticsController::DisableHaptics();
}

void DisableHapticsButton::Unmute() {
    HapticsController::EnableHaptics();
}
