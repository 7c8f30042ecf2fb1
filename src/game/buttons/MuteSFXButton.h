#pragma once

#include "engine/core/Behaviour.h"

// The effects switch for an interface button: effects off and on through the AudioController.
class MuteSFXButton : public engine::Behaviour {
public:
    void Mute();
    void Unmute();
};
