#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// Sends a click of the button on its object to the main menu.
class ExitToMainMenuButton : public engine::Behaviour {
public:
    static constexpr int kMainMenuSceneIndex = 0;

    engine::Ref<engine::Button> button;

protected:
    void Awake() override;
};
