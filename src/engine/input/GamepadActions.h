#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GamepadControls.h"

namespace engine {

// The game's named actions over a gamepad's buttons and axes (GamepadPlayer reads them).
struct GamepadActions {
    // The dead-zoned value of the positive axes less that of the negative ones (a trigger
    // against the other), or, when farther from 0, the button pair as −1 or 1 (a d-pad
    // beside a stick); at most 1 either way.
    struct Axis {
        std::vector<GamepadAxis> positive;
        std::vector<GamepadAxis> negative;
        std::optional<GamepadButton> negativeButton;
        std::optional<GamepadButton> positiveButton;
    };

    // Down in a frame when one of its buttons went down in it.
    std::map<std::string, std::vector<GamepadButton>, std::less<>> buttons;
    std::map<std::string, Axis, std::less<>> axes;
};

}  // namespace engine
