/*
 * Reads the pad in use at two levels: ButtonDown and Axis give single controls, and GetButtonDown
 * and GetAxis build the named actions on them. Only the named actions check whether the input is
 * held.
 */
#include "GamepadPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Input.h"

namespace engine {
namespace {

// The other axis of a stick's axis; none for a trigger.
std::optional<GamepadAxis> StickPartner(GamepadAxis axis) {
    switch (axis) {
        case GamepadAxis::LeftX:
            return GamepadAxis::LeftY;
        case GamepadAxis::LeftY:
            return GamepadAxis::LeftX;
        case GamepadAxis::RightX:
            return GamepadAxis::RightY;
        case GamepadAxis::RightY:
            return GamepadAxis::RightX;
        case GamepadAxis::LeftTrigger:
        case GamepadAxis::RightTrigger:
            break;
    }
    return std::nullopt;
}

}  // namespace

void GamepadPlayer::SetActions(GamepadActions actions) {
    actions_ = std::move(actions);
}

std::optional<int> GamepadPlayer::Pad() {
    return Input::state().gamepadInUse();
}

bool GamepadPlayer::ButtonDown(GamepadButton button) {
    const std::optional<int> pad = Pad();
    return pad && Input::state().GetGamepadButtonDown(*pad, button);
}

float GamepadPlayer::Axis(GamepadAxis axis) {
    const std::optional<int> pad = Pad();
    if (!pad) {
        return 0.0f;
    }
    const InputState& state = Input::state();
    const float value = state.GetGamepadAxis(*pad, axis);
    if (const std::optional<GamepadAxis> partner = StickPartner(axis)) {
        // The deflection of the whole stick decides, but only this axis is returned: 0.15 on both
        // axes makes about 0.21, so 0.15 passes, while 0.15 beside 0 reads 0.
        return std::hypot(value, state.GetGamepadAxis(*pad, *partner)) < kStickDeadZone ? 0.0f
                                                                                        : value;
    }
    return std::abs(value) < kTriggerDeadZone ? 0.0f : value;
}

bool GamepadPlayer::GetButtonDown(std::string_view action) {
    if (Input::held()) {
        return false;
    }
    const auto found = actions_.buttons.find(action);
    return found != actions_.buttons.end() &&
           std::any_of(found->second.begin(), found->second.end(), ButtonDown);
}

float GamepadPlayer::GetAxis(std::string_view action) {
    const auto found = actions_.axes.find(action);
    const std::optional<int> pad = Pad();
    // The pad is checked here as well as in Axis, because the lambda below dereferences it.
    if (found == actions_.axes.end() || !pad || Input::held()) {
        return 0.0f;
    }
    const GamepadActions::Axis& axis = found->second;
    float analog = 0.0f;
    for (GamepadAxis source : axis.positive) {
        // Each source passes its own dead zone before it is summed, so small offsets at rest
        // cannot add up.
        analog += Axis(source);
    }
    for (GamepadAxis source : axis.negative) {
        analog -= Axis(source);
    }
    const InputState& state = Input::state();
    const auto held = [&](const std::optional<GamepadButton>& button) {
        return button && state.GetGamepadButton(*pad, *button) ? 1.0f : 0.0f;
    };
    const float buttons = held(axis.positiveButton) - held(axis.negativeButton);
    // The sizes are compared before clamping, and a tie keeps the analog value. A stick at 0.6
    // with the negative button held gives −1; two positive axes at 0.8 sum to 1.6, beat that
    // button and clamp to 1. Both buttons together cancel to 0 and leave the analog value.
    return std::clamp(std::abs(buttons) > std::abs(analog) ? buttons : analog, -1.0f, 1.0f);
}

}  // namespace engine
