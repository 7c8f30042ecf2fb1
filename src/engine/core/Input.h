#pragma once

#include <set>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

enum class KeyCode { Escape, Backspace };

// The player's input as the platform reported it: the pointer for this frame (pixels,
// origin bottom left) and the keys that went down. A key pressed between two frames counts
// as gone down during the next frame only.
class Input {
public:
    // The named button "Cancel" is the Backspace key. Escape is the screen stack's own key
    // (it opens and closes the pause screen); were it "Cancel" as well, one press would both
    // open and close the pause screen.
    static constexpr std::string_view kCancelButton = "Cancel";

    static Vector3 mousePosition() { return mousePosition_; }
    static void SetMousePosition(const Vector3& position) { mousePosition_ = position; }

    static bool GetKeyDown(KeyCode key) { return down_.contains(key); }
    // Named buttons map onto keys; an unknown name is never down.
    static bool GetButtonDown(std::string_view button) {
        return button == kCancelButton && GetKeyDown(KeyCode::Backspace);
    }

    // From the platform's events (or a test): the key goes down in the coming frame.
    static void PressKey(KeyCode key) { pressed_.insert(key); }
    // Called by the engine once per frame after the platform's events are read.
    static void BeginFrame() {
        down_ = pressed_;
        pressed_.clear();
    }
    static void Reset() {
        down_.clear();
        pressed_.clear();
        mousePosition_ = {0, 0, 0};
    }

private:
    static inline Vector3 mousePosition_{0, 0, 0};
    static inline std::set<KeyCode> pressed_;
    static inline std::set<KeyCode> down_;
};

}  // namespace engine
