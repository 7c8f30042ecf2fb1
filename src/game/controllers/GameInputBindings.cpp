#include "GameInputBindings.h"

#include <string>

engine::InputBindings GameInputBindings::Table() {
    engine::InputBindings bindings;
    bindings.buttons[std::string(kCancel)] = {
        .keys = {engine::KeyCode::Backspace}, .mouseButtons = {}, .gamepadButtons = {}};
    bindings.axes[std::string(kMouseScrollWheel)] = {.negativeKey = std::nullopt,
                                                     .positiveKey = std::nullopt,
                                                     .perWheelNotch = kScrollPerNotch,
                                                     .gamepadAxis = std::nullopt};
    return bindings;
}
