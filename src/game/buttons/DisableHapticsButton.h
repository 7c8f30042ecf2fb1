#pragma once

#include "engine/core/Behaviour.h"

// The haptics switch for an interface button.
class DisableHapticsButton : public engine::Behaviour {
public:
    void Mute();
    void Unmute();
};
