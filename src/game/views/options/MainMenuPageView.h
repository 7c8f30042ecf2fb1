#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// Hides the main menu's panel while the options page is open.
class MainMenuPageView : public engine::Behaviour {
public:
    // Set before the first frame.
    engine::GameObject* uiMainMenuPanel = nullptr;

    void ShowMainMenu();
    void HideMainMenu();
    void OnOpenChanged(bool open);

protected:
    void Start() override;
};
