/*
 * Turns haptics off and on through one flag in Vars.
 */
#include "HapticsController.h"

#include "game/model/Vars.h"

void HapticsController::DisableHaptics() {
    Vars::SetHapticsDisabled(true);
}

void HapticsController::EnableHaptics() {
    Vars::SetHapticsDisabled(false);
}
