#pragma once

#include "engine/core/Behaviour.h"

// The music switch for an interface button: music off and on through the AudioController.
class MuteMusicButton : public engine::Behaviour {
public:
    void Mute();
    void Unmute();
};
