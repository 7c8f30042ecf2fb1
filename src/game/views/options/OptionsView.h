#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

// The options page's tabs: each of the four buttons shows its panel and hides the others.
// The tabs leave the store alone.
class OptionsView : public engine::Behaviour {
public:
    // Set before the first frame.
    engine::Button* audioMenuButton = nullptr;
    engine::Button* graphicsMenuButton = nullptr;
    engine::Button* languageMenuButton = nullptr;
    engine::Button* controlsMenuButton = nullptr;
    engine::GameObject* audioPanel = nullptr;
    engine::GameObject* graphicsPanel = nullptr;
    engine::GameObject* languagePanel = nullptr;
    engine::GameObject* controlsPanel = nullptr;

    // Hides the four panels, in the order above, then shows `panel`.
    void ShowPanel(engine::GameObject* panel);

protected:
    void Start() override;
};
