#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Dropdown.h"

// The graphics page: the display-mode dropdown, whose first option is a borderless window
// over the whole screen and every other one a window. Before its first frame it shows the
// mode the game is in, without acting on it.
class OptionsGraphicsView : public engine::Behaviour {
public:
    static constexpr int kFullScreenIndex = 0;
    static constexpr int kWindowedIndex = 1;

    // Setting of the scene.
    engine::Dropdown* displayModeDropdown = nullptr;

    void ChangeDisplayMode(int index);

protected:
    void Start() override;
};
