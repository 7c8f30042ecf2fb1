/*
 * Builds the tables that tie action names to devices: one for keyboard and mouse, one for the
 * gamepad. Each call fills a new table from constants and returns it by value, so changing a
 * returned table does not affect the next one. Code that reads an action must use the same name
 * constant as the entry here.
 */
#include "GameInputBindings.h"

#include <string>
#include <vector>

engine::InputBindings GameInputBindings::Table() {
    engine::InputBindings bindings;
    bindings.buttons[std::string(kCancel)] = {
        .keys = {engine::KeyCode::Backspace}, .mouseButtons = {}, .gamepadButtons = {}};
    // Fed by the wheel alone, so both keys and the gamepad axis stay unset.
    bindings.axes[std::string(kMouseScrollWheel)] = {.negativeKey = std::nullopt,
                                                     .positiveKey = std::nullopt,
                                                     .perWheelNotch = kScrollPerNotch,
                                                     .gamepadAxis = std::nullopt};
    return bindings;
}

engine::GamepadActions GameInputBindings::GamepadTable() {
    using engine::GamepadAxis;
    using engine::GamepadButton;
    // The table takes a list of buttons for each action; this wraps a single one.
    const auto button = [](GamepadButton b) { return std::vector<GamepadButton>{b}; };
    engine::GamepadActions actions;
    actions.buttons[std::string(kNextColor)] = button(GamepadButton::RightShoulder);
    actions.buttons[std::string(kPrevColor)] = button(GamepadButton::LeftShoulder);
    actions.buttons[std::string(kSelect)] = button(GamepadButton::South);
    actions.buttons[std::string(kPause)] = button(GamepadButton::Start);
    actions.buttons[std::string(kToggleSettings)] = button(GamepadButton::Back);
    actions.buttons[std::string(kCloseSettings)] = button(GamepadButton::East);
    // A stick axis carries both signs itself, so the negative list is empty; the d-pad needs one
    // button for each direction.
    actions.axes[std::string(kHorizontal)] = {.positive = {GamepadAxis::LeftX},
                                              .negative = {},
                                              .negativeButton = GamepadButton::DPadLeft,
                                              .positiveButton = GamepadButton::DPadRight};
    actions.axes[std::string(kVertical)] = {.positive = {GamepadAxis::LeftY},
                                            .negative = {},
                                            .negativeButton = GamepadButton::DPadDown,
                                            .positiveButton = GamepadButton::DPadUp};
    // A trigger is pulled one way only, so each sign has its own trigger.
    actions.axes[std::string(kZoom)] = {.positive = {GamepadAxis::RightTrigger},
                                        .negative = {GamepadAxis::LeftTrigger},
                                        .negativeButton = std::nullopt,
                                        .positiveButton = std::nullopt};
    // On the right stick, so it can be used separately from the triggers' zoom.
    actions.axes[std::string(kDollyZoom)] = {.positive = {GamepadAxis::RightY},
                                             .negative = {},
                                             .negativeButton = std::nullopt,
                                             .positiveButton = std::nullopt};
    return actions;
}
