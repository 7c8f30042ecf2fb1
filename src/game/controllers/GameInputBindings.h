#pragma once

#include <string_view>

#include "engine/input/GamepadActions.h"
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

    // The gamepad's actions. The keyboard feeds none of them: its arrows step the board's
    // target themselves, and would switch the control type to the gamepad.
    static constexpr std::string_view kHorizontal = "Horizontal";  // right positive
    static constexpr std::string_view kVertical = "Vertical";      // up positive
    static constexpr std::string_view kNextColor = "NextColor";
    static constexpr std::string_view kPrevColor = "PrevColor";
    static constexpr std::string_view kSelect = "Select";
    static constexpr std::string_view kPause = "Pause";
    static constexpr std::string_view kToggleSettings = "ToggleSettings";
    static constexpr std::string_view kCloseSettings = "CloseSettings";
    static constexpr std::string_view kZoom = "Zoom";
    static constexpr std::string_view kDollyZoom = "DollyZoom";

    // The left stick and the d-pad move; the shoulders change the colour (right: next); South
    // guesses, Start pauses, Back opens the options and East closes them; the right trigger
    // against the left zooms while held, the right stick's y zooms on and on.
    static engine::GamepadActions GamepadTable();
};
