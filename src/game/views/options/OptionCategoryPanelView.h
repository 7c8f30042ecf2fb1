#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/model/OptionsMenu.h"

// Shows `page` exactly while ui.options.menu is `menu`; nothing stored reads as None.
class OptionCategoryPanelView : public engine::Behaviour {
public:
    // Set before the first frame.
    engine::GameObject* page = nullptr;
    OptionsMenu menu = OptionsMenu::None;

    void OnMenuChanged(OptionsMenu shown);

protected:
    void Start() override;
};
