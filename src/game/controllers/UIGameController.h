#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// Hides the colour wheel while the win screen shows.
class UIGameController : public engine::Behaviour {
public:
    engine::GameObject* colorWheel = nullptr;

    // The wheel is active exactly when game.mode is not "win".
    void ToggleColorWheel();

protected:
    void Start() override;

private:
    void OnModeChanged(std::string mode);
};
