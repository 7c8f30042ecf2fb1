#pragma once

#include <string_view>

#include "engine/input/InputBindings.h"

// The game's named buttons and axes, installed once when the game starts.
class GameInputBindings {
public:
    // The Backspace key. Escape is the screen stack's own key (it opens and closes the pause
    // screen); were it "Cancel" as well, one press would both open and close the pause screen.
    static constexpr std::string_view kCancel = "Cancel";
    // Positive when the wheel turns up (away from the player).
    static constexpr std::string_view kMouseScrollWheel = "Mouse ScrollWheel";
    // The axis value of one wheel notch.
    static constexpr float kScrollPerNotch = 0.1f;

    static engine::InputBindings Table();
};
