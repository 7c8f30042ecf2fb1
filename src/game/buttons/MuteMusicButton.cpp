/*
 * Asks AudioController for an instance on each call, passing a log text that names the switch, and
 * leaves the music alone if none is returned.
 */
#include "MuteMusicButton.h"

#include <string>

#include "game/controllers/audio/AudioController.h"

void MuteMusicButton::Mute() {
    if (AudioController* audio =
            AudioController::Reach(AudioController::kNoSwitchLog + std::string("music off"))) {
        audio->MusicOff();
    }
}

void MuteMusicButton::Unmute() {
    if (AudioController* audio =
            AudioController::Reach(AudioController::kNoSwitchLog + std::string("music on"))) {
        audio->MusicOn();
    }
}
