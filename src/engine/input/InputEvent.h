#pragma once

#include <string>
#include <utility>

#include "GamepadControls.h"
#include "KeyCode.h"
#include "MouseButton.h"
#include "engine/math/Vector.h"

namespace engine {

// One thing the player did, as a platform backend reports it, free of the backend's own
// conventions: positions in drawable pixels with the origin at the bottom left and y up,
// wheel steps positive upwards (away from the player), finger ids small and at least 0.
struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        MouseMotion,
        MouseButtonDown,
        MouseButtonUp,
        Wheel,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        FocusLost,
        GamepadAdded,
        GamepadRemoved,
        GamepadButtonDown,
        GamepadButtonUp,
        GamepadAxisMotion,
        // Text typed while text input is on (Input::SetTextInputWanted).
        TextTyped,
        // A held key's repeat, as the keyboard's settings time it: no new press.
        KeyRepeat,
    };

    Type type = Type::FocusLost;
    KeyCode key{};
    MouseButton mouseButton{};
    // The mouse or the finger, in pixels.
    Vector2 position{0, 0};
    // Wheel notches; fractions come from smooth-scrolling devices.
    Vector2 wheel{0, 0};
    int fingerId = 0;
    int gamepad = 0;
    GamepadButton gamepadButton{};
    GamepadAxis gamepadAxis{};
    float axisValue = 0;
    // The characters typed, UTF-8.
    std::string text{};

    static InputEvent KeyDown(KeyCode key) { return {.type = Type::KeyDown, .key = key}; }
    static InputEvent KeyUp(KeyCode key) { return {.type = Type::KeyUp, .key = key}; }
    static InputEvent MouseMotion(Vector2 at) {
        return {.type = Type::MouseMotion, .position = at};
    }
    static InputEvent MouseButtonDown(MouseButton button, Vector2 at) {
        return {.type = Type::MouseButtonDown, .mouseButton = button, .position = at};
    }
    static InputEvent MouseButtonUp(MouseButton button, Vector2 at) {
        return {.type = Type::MouseButtonUp, .mouseButton = button, .position = at};
    }
    static InputEvent Wheel(Vector2 notches) { return {.type = Type::Wheel, .wheel = notches}; }
    static InputEvent TouchDown(int finger, Vector2 at) {
        return {.type = Type::TouchDown, .position = at, .fingerId = finger};
    }
    static InputEvent TouchMove(int finger, Vector2 at) {
        return {.type = Type::TouchMove, .position = at, .fingerId = finger};
    }
    static InputEvent TouchUp(int finger, Vector2 at) {
        return {.type = Type::TouchUp, .position = at, .fingerId = finger};
    }
    static InputEvent TouchCancel(int finger) {
        return {.type = Type::TouchCancel, .fingerId = finger};
    }
    static InputEvent FocusLost() { return {.type = Type::FocusLost}; }
    static InputEvent GamepadAdded(int pad) { return {.type = Type::GamepadAdded, .gamepad = pad}; }
    static InputEvent GamepadRemoved(int pad) {
        return {.type = Type::GamepadRemoved, .gamepad = pad};
    }
    static InputEvent GamepadButtonDown(int pad, GamepadButton button) {
        return {.type = Type::GamepadButtonDown, .gamepad = pad, .gamepadButton = button};
    }
    static InputEvent GamepadButtonUp(int pad, GamepadButton button) {
        return {.type = Type::GamepadButtonUp, .gamepad = pad, .gamepadButton = button};
    }
    static InputEvent GamepadAxisMotion(int pad, GamepadAxis axis, float value) {
        return {.type = Type::GamepadAxisMotion,
                .gamepad = pad,
                .gamepadAxis = axis,
                .axisValue = value};
    }
    static InputEvent KeyRepeat(KeyCode key) { return {.type = Type::KeyRepeat, .key = key}; }
    static InputEvent TextTyped(std::string typed) {
        return {.type = Type::TextTyped, .text = std::move(typed)};
    }
};

}  // namespace engine
