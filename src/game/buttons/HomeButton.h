#pragma once

#include "engine/core/Behaviour.h"

// What an on-screen home button calls: the level selection, with the home mode kept for
// the game scene's next visit.
class HomeButton : public engine::Behaviour {
public:
    static constexpr const char* kHomeMode = "home";
    static constexpr int kLevelSelectorSceneIndex = 2;

    void Home();
};
