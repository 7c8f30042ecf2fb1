#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "ButtonStates.h"
#include "InputEvent.h"
#include "Touch.h"

namespace engine {

// The player's input during one frame, built from the frame's events in the order they
// came. Keys, mouse buttons and gamepad buttons are held, down or up; the mouse keeps its
// last position; wheel steps are summed over the frame; touches carry their phase. Losing
// the window's focus releases every held key, mouse button and gamepad button (their up
// shows in that frame) and cancels every touch.
class InputState {
public:
    // Starts a new frame from the events that came since the previous one.
    void BeginFrame(std::span<const InputEvent> events);

    bool GetKey(KeyCode key) const { return keys_.Held(key); }
    bool GetKeyDown(KeyCode key) const { return keys_.Down(key); }
    bool GetKeyUp(KeyCode key) const { return keys_.Up(key); }
    // The key's press in this frame was taken by the interface: the rest of the frame reads it
    // as not down, so one press does not also act on the game behind the interface.
    void UseKeyDown(KeyCode key) { keys_.UseDown(key); }
    // Whether a held key repeated during this frame (text editing keys act again on it).
    bool GetKeyRepeat(KeyCode key) const { return keyRepeats_.contains(key); }

    bool GetMouseButton(MouseButton button) const { return mouseButtons_.Held(button); }
    bool GetMouseButtonDown(MouseButton button) const { return mouseButtons_.Down(button); }
    bool GetMouseButtonUp(MouseButton button) const { return mouseButtons_.Up(button); }
    // Pixels, origin bottom left, y up; z is 0.
    Vector3 mousePosition() const { return {mousePosition_, 0.0f}; }
    // Wheel notches during this frame, y positive upwards.
    Vector2 mouseScrollDelta() const { return scrollDelta_; }

    // In the order the fingers went down. A finger id can be listed twice in the frame in
    // which one finger ended and another took its id: the ended one first.
    const std::vector<Touch>& touches() const { return touches_; }

    // The text typed during this frame, UTF-8, in the order it came.
    const std::string& inputString() const { return inputString_; }

    // Whether the window lost its focus during this frame: the holds that ended with it were
    // cancelled rather than released by the player.
    bool focusLost() const { return focusLost_; }

    // The connected gamepads' ids, in increasing order.
    std::vector<int> gamepads() const;
    // The pad that player 0 plays with: the earliest connected of the pads still connected.
    // When it goes, the next one takes over from the frame whose events remove it.
    std::optional<int> gamepadInUse() const;
    bool GetGamepadButton(int pad, GamepadButton button) const;
    bool GetGamepadButtonDown(int pad, GamepadButton button) const;
    bool GetGamepadButtonUp(int pad, GamepadButton button) const;
    // 0 for a pad that is not connected.
    float GetGamepadAxis(int pad, GamepadAxis axis) const;
    // As UseKeyDown, for a pad's button.
    void UseGamepadButtonDown(int pad, GamepadButton button);

private:
    struct Gamepad {
        ButtonStates<GamepadButton> buttons;
        std::array<float, kGamepadAxisCount> axes{};
        // Counts up over the pads' connections: the lowest connected first.
        long connection = 0;
    };

    void Apply(const InputEvent& event);
    // The pad of `id`, connected now if it was not (a backend may report a pad's input before
    // its arrival).
    Gamepad& Connected(int id);
    const Gamepad* FindGamepad(int pad) const;
    // The touch of `fingerId` that has not ended, or nullptr.
    Touch* LiveTouch(int fingerId);
    void LoseFocus();

    ButtonStates<KeyCode> keys_;
    ButtonStates<MouseButton> mouseButtons_;
    Vector2 mousePosition_{0, 0};
    Vector2 scrollDelta_{0, 0};
    std::vector<Touch> touches_;
    std::set<KeyCode> keyRepeats_;
    std::string inputString_;
    bool focusLost_ = false;
    std::map<int, Gamepad> gamepads_;
    long connections_ = 0;
};

}  // namespace engine
