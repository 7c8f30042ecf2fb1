#pragma once

#include "engine/core/Behaviour.h"

// The pad's Start pauses the game, and resumes it on the pause screen.
class GamepadOpenMenu : public engine::Behaviour {
protected:
    void Update() override;
};
