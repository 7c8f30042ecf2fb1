#pragma once

#include <optional>
#include <string_view>

#include "GamepadActions.h"

namespace engine {

// Player 0 of the gamepads: the pad in use (InputState::gamepadInUse) read through the
// game's action table, in the frame's input state. Without a pad every action is up and
// every axis 0; an action that the table does not hold likewise.
//
// Sticks have a radial dead zone and triggers a plain one, so that a control at rest reads
// exactly 0; outside the dead zone the raw value passes unscaled, so thresholds set on the
// deflection act on the real deflection.
class GamepadPlayer {
public:
    static constexpr float kStickDeadZone = 0.2f;
    static constexpr float kTriggerDeadZone = 0.1f;

    static void SetActions(GamepadActions actions);

    // The pad that player 0 plays with, if any is connected.
    static std::optional<int> Pad();

    // The game's actions: up and 0 while a window holds the input (Input::held).
    static bool GetButtonDown(std::string_view action);
    static float GetAxis(std::string_view action);

    // The pad in use's own controls, for the interface's navigation (also while the input is
    // held).
    static bool ButtonDown(GamepadButton button);
    // With its dead zone: a stick's axis is 0 while the stick's deflection (both of its axes
    // together) is under kStickDeadZone, a trigger while it is under kTriggerDeadZone.
    static float Axis(GamepadAxis axis);

private:
    static inline GamepadActions actions_;
};

}  // namespace engine
