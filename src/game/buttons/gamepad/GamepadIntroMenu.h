#pragma once

#include "engine/core/Behaviour.h"

// The pad opens and closes the main menu's options: Back toggles them, East closes them.
// It belongs in the main menu's scene: elsewhere the options page is not there to show.
class GamepadIntroMenu : public engine::Behaviour {
protected:
    void Update() override;
};
