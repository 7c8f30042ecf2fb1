#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "InputBindings.h"
#include "InputEvent.h"
#include "InputState.h"

namespace engine {

// The player's input for the game's code. Platform backends (and tests) push events as they
// come; the frame's input phase (BeginFrame) turns the events since the previous frame into
// this frame's state, which stays constant until the next frame.
//
// A window in front of everything can hold the input (InputHold): while one holder is
// registered, the reads below (and the pad's actions, GamepadPlayer) see no key, mouse button,
// wheel notch, named button or axis, so nothing behind the window acts on them. The pointer's
// position and the touches stay readable; the interface's event system reads the whole frame
// through state(), so the window's own buttons still work.
class Input {
public:
    static void Push(const InputEvent& event) { queue_.push_back(event); }
    // The frame's input phase.
    static void BeginFrame();
    // Forgets queued events, every key held, every holder and the wish for text input; the
    // bindings are kept.
    static void Reset();
    // The game's named buttons and axes.
    static void SetBindings(InputBindings bindings) { bindings_ = std::move(bindings); }

    // The whole frame, whether or not the input is held.
    static const InputState& state() { return state_; }
    // The interface took these presses (InputState::UseKeyDown).
    static void UseKeyDown(KeyCode key) { state_.UseKeyDown(key); }
    static void UseGamepadButtonDown(int pad, GamepadButton button) {
        state_.UseGamepadButtonDown(pad, button);
    }

    // Registers `holder` (a second registration of the same one counts once); Release
    // removes it. The input is held while any holder is registered.
    static void Hold(const void* holder);
    static void Release(const void* holder);
    static bool held() { return !holders_.empty(); }

    static bool GetKey(KeyCode key) { return !held() && state_.GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return !held() && state_.GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return !held() && state_.GetKeyUp(key); }
    static bool GetKeyRepeat(KeyCode key) { return !held() && state_.GetKeyRepeat(key); }
    static bool GetMouseButton(MouseButton button) {
        return !held() && state_.GetMouseButton(button);
    }
    static bool GetMouseButtonDown(MouseButton button) {
        return !held() && state_.GetMouseButtonDown(button);
    }
    static bool GetMouseButtonUp(MouseButton button) {
        return !held() && state_.GetMouseButtonUp(button);
    }
    static Vector3 mousePosition() { return state_.mousePosition(); }
    static Vector2 mouseScrollDelta() { return held() ? Vector2{0, 0} : state_.mouseScrollDelta(); }
    static const std::vector<Touch>& touches() { return state_.touches(); }
    static int touchCount() { return static_cast<int>(state_.touches().size()); }
    static bool focusLost() { return state_.focusLost(); }
    static const std::string& inputString() { return state_.inputString(); }

    // Whether the game takes typed text now (an input field is being edited): the platform
    // backend turns its text input on and off to follow (and with it an on-screen keyboard
    // where there is one). Typed text arrives in inputString().
    static void SetTextInputWanted(bool wanted) { textInputWanted_ = wanted; }
    static bool textInputWanted() { return textInputWanted_; }

    static bool GetButton(std::string_view name) {
        return !held() && bindings_.GetButton(name, state_);
    }
    static bool GetButtonDown(std::string_view name) {
        return !held() && bindings_.GetButtonDown(name, state_);
    }
    static bool GetButtonUp(std::string_view name) {
        return !held() && bindings_.GetButtonUp(name, state_);
    }
    static float GetAxis(std::string_view name) {
        return held() ? 0.0f : bindings_.GetAxis(name, state_);
    }

private:
    static inline std::vector<const void*> holders_;
    static inline std::vector<InputEvent> queue_;
    static inline InputState state_;
    static inline InputBindings bindings_;
    static inline bool textInputWanted_ = false;
};

}  // namespace engine
