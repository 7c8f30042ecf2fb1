#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The heads-up label of the game scene: its object's name says which game value it shows,
// and it writes that value into its label every frame. "txtLevel", "txtLevelCreator" and
// "txtMistakes" keep the label's authored text in front of their number ("Level " + 3);
// "txtVersion" shows "v: " and the game's version; a label of any other name is left alone.
class FText : public engine::Behaviour {
public:
    static constexpr const char* kVersionPrefix = "v: ";

    engine::Ref<engine::Text> TextComponent;
    std::string TextStart;

protected:
    void Start() override;
    void Update() override;
};
