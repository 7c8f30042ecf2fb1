#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// Shows the options page over the main menu while ui.options.open is true: the phone or the
// desktop variant, chosen once from env.mobile before its first frame.
class OptionsPageView : public engine::Behaviour {
public:
    bool mobileDisplay = false;
    // Set before the first frame.
    engine::GameObject* uiMainMenuPanel = nullptr;
    engine::GameObject* desktopOptions = nullptr;
    engine::GameObject* mobileOptions = nullptr;

    void ShowOptions();
    void HideOptions();
    void OnOpenChanged(bool open);

protected:
    void Start() override;
};
