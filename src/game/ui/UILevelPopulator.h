#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class AddThemeToContainer;
class UIThemePageLevel;

// Builds the level selection before its first frame: a page of cells per theme and a card
// per theme, in the order of the themes' first levels. The secret theme is never listed: its
// levels open by code alone. The level count must be known by then (the scene's
// LevelController counts it first).
class UILevelPopulator : public engine::Behaviour {
public:
    static constexpr const char* kSecretTheme = "theme_secret";

    engine::Ref<UIThemePageLevel> themePage;
    engine::Ref<AddThemeToContainer> themeToContainer;
    // The number of levels walked: the catalogue's count.
    int levelAmount = 0;

protected:
    void Start() override;
};
