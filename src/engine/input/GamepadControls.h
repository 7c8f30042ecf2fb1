#pragma once

namespace engine {

// A gamepad's buttons, named by their place on a standard pad.
enum class GamepadButton {
    South,
    East,
    West,
    North,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
};

// A gamepad's axes. Sticks run from −1 to 1, right and up positive; triggers from 0 to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

inline constexpr int kGamepadAxisCount = 6;

}  // namespace engine
