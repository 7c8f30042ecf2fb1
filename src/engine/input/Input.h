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
class Input {
public:
    static void Push(const InputEvent& event) { queue_.push_back(event); }
    // The frame's input phase.
    static void BeginFrame();
    // Forgets queued events, every hold and the wish for text input; the bindings are kept.
    static void Reset();
    // The game's named buttons and axes.
    static void SetBindings(InputBindings bindings) { bindings_ = std::move(bindings); }

    static const InputState& state() { return state_; }

    static bool GetKey(KeyCode key) { return state_.GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return state_.GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return state_.GetKeyUp(key); }
    static bool GetMouseButton(MouseButton button) { return state_.GetMouseButton(button); }
    static bool GetMouseButtonDown(MouseButton button) { return state_.GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(MouseButton button) { return state_.GetMouseButtonUp(button); }
    static Vector3 mousePosition() { return state_.mousePosition(); }
    static Vector2 mouseScrollDelta() { return state_.mouseScrollDelta(); }
    static const std::vector<Touch>& touches() { return state_.touches(); }
    static int touchCount() { return static_cast<int>(state_.touches().size()); }
    static bool focusLost() { return state_.focusLost(); }
    static const std::string& inputString() { return state_.inputString(); }

    // Whether the game takes typed text now (an input field is being edited): the platform
    // backend turns its text input on and off to follow (and with it an on-screen keyboard
    // where there is one). Typed text arrives in inputString().
    static void SetTextInputWanted(bool wanted) { textInputWanted_ = wanted; }
    static bool textInputWanted() { return textInputWanted_; }

    static bool GetButton(std::string_view name) { return bindings_.GetButton(name, state_); }
    static bool GetButtonDown(std::string_view name) {
        return bindings_.GetButtonDown(name, state_);
    }
    static bool GetButtonUp(std::string_view name) { return bindings_.GetButtonUp(name, state_); }
    static float GetAxis(std::string_view name) { return bindings_.GetAxis(name, state_); }

private:
    static inline std::vector<InputEvent> queue_;
    static inline InputState state_;
    static inline InputBindings bindings_;
    static inline bool textInputWanted_ = false;
};

}  // namespace engine
