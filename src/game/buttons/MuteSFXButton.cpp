/*
 * Switches the effects through whatever instance AudioController returns at that moment; each call
 * passes its own log text, and a null result changes nothing.
 */
#include "MuteSFXButton.h"

#include <string>

#include "game/controllers/audio/AudioController.h"

void MuteSFXButton::Mute() {
    if (AudioController* audio =
            AudioController::Reach(AudioController::kNoSwitchLog + std::string("effects off"))) {
        audio->SfxOff();
    }
}

void MuteSFXButton::Unmute() {
    if (AudioController* audio =
            AudioController::Reach(AudioController::kNoSwitchLog + std::string("effects on"))) {
        audio->SfxOn();
    }
}
