/*
 * Looks up a named button or axis and evaluates its sources against the InputState passed in. It
 * keeps no state between calls, so the answers depend only on the tables and that frame.
 */
#include "InputBindings.h"

#include <cmath>

namespace engine {
namespace {

enum class Edge { Held, Down, Up };

// Tests every source for one edge and stops at the first match: keys, then mouse buttons, then
// each gamepad button on every connected pad.
bool Reads(const InputBindings::Button& button, const InputState& state, Edge edge) {
    const std::vector<int> pads = state.gamepads();
    for (KeyCode key : button.keys) {
        if (edge == Edge::Held   ? state.GetKey(key)
            : edge == Edge::Down ? state.GetKeyDown(key)
                                 : state.GetKeyUp(key)) {
            return true;
        }
    }
    for (MouseButton mouse : button.mouseButtons) {
        if (edge == Edge::Held   ? state.GetMouseButton(mouse)
            : edge == Edge::Down ? state.GetMouseButtonDown(mouse)
                                 : state.GetMouseButtonUp(mouse)) {
            return true;
        }
    }
    for (GamepadButton pad : button.gamepadButtons) {
        for (int id : pads) {
            if (edge == Edge::Held   ? state.GetGamepadButton(id, pad)
                : edge == Edge::Down ? state.GetGamepadButtonDown(id, pad)
                                     : state.GetGamepadButtonUp(id, pad)) {
                return true;
            }
        }
    }
    return false;
}

void KeepFarthest(float& kept, float value) {
    // The strict comparison lets the earlier source win a tie: with the key pair at 1 and a stick
    // at −1, the axis stays 1.
    if (std::abs(value) > std::abs(kept)) {
        kept = value;
    }
}

}  // namespace

bool InputBindings::GetButton(std::string_view name, const InputState& state) const {
    const auto found = buttons.find(name);
    return found != buttons.end() && Reads(found->second, state, Edge::Held);
}

bool InputBindings::GetButtonDown(std::string_view name, const InputState& state) const {
    const auto found = buttons.find(name);
    return found != buttons.end() && Reads(found->second, state, Edge::Down);
}

bool InputBindings::GetButtonUp(std::string_view name, const InputState& state) const {
    const auto found = buttons.find(name);
    // With two keys bound, releasing one while the other is held is no release of the button. The
    // held check catches that, and the button goes up only with the last key. GetButtonDown has no
    // such check, so a second key pressed while the first is held reads as down again.
    return found != buttons.end() && Reads(found->second, state, Edge::Up) &&
           !Reads(found->second, state, Edge::Held);
}

float InputBindings::GetAxis(std::string_view name, const InputState& state) const {
    const auto found = axes.find(name);
    if (found == axes.end()) {
        return 0.0f;
    }
    const Axis& axis = found->second;
    float value = 0.0f;
    // Both keys held cancel to 0, which leaves the axis to the wheel or a pad.
    KeepFarthest(value, (axis.positiveKey && state.GetKey(*axis.positiveKey) ? 1.0f : 0.0f) -
                            (axis.negativeKey && state.GetKey(*axis.negativeKey) ? 1.0f : 0.0f));
    // The wheel is not clamped: 3 notches at 0.5 each give 1.5, which outranks a held key and is
    // returned as it is.
    KeepFarthest(value, state.mouseScrollDelta().y * axis.perWheelNotch);
    if (axis.gamepadAxis) {
        for (int id : state.gamepads()) {
            KeepFarthest(value, state.GetGamepadAxis(id, *axis.gamepadAxis));
        }
    }
    return value;
}

}  // namespace engine
