#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "InputState.h"

namespace engine {

// Named buttons and axes over the devices, as the game defines them. A name that the table
// does not hold is never down and reads 0.
class InputBindings {
public:
    // Held while any of its sources is held; down when any goes down during the frame; up
    // when one goes up and none is held any more. Gamepad buttons count on every pad.
    struct Button {
        std::vector<KeyCode> keys;
        std::vector<MouseButton> mouseButtons;
        std::vector<GamepadButton> gamepadButtons;
    };
    // Of its sources, the value farthest from 0: the key pair (−1, 0 or 1), the frame's
    // wheel notches times `perWheelNotch` (0 leaves the wheel out), the gamepad axis on any pad.
    struct Axis {
        std::optional<KeyCode> negativeKey;
        std::optional<KeyCode> positiveKey;
        float perWheelNotch = 0;
        std::optional<GamepadAxis> gamepadAxis;
    };

    std::map<std::string, Button, std::less<>> buttons;
    std::map<std::string, Axis, std::less<>> axes;

    bool GetButton(std::string_view name, const InputState& state) const;
    bool GetButtonDown(std::string_view name, const InputState& state) const;
    bool GetButtonUp(std::string_view name, const InputState& state) const;
    float GetAxis(std::string_view name, const InputState& state) const;
};

}  // namespace engine
