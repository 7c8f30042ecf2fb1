#pragma once

#include <set>

namespace engine {

// Which of a device's buttons are held, and which went down or up during the frame. A button
// pressed and released between two frames is down and up in the same frame and not held.
template <class Code>
class ButtonStates {
public:
    // Called once at the start of each frame, before its events.
    void NewFrame() {
        down_.clear();
        up_.clear();
    }
    void Press(Code code) {
        if (held_.insert(code).second) {
            down_.insert(code);
        }
    }
    void Release(Code code) {
        if (held_.erase(code) != 0) {
            up_.insert(code);
        }
    }
    // The press of `code` in this frame has been acted on: it reads as not down for the rest of
    // the frame (it stays held).
    void UseDown(Code code) { down_.erase(code); }
    void ReleaseAll() {
        up_.insert(held_.begin(), held_.end());
        held_.clear();
    }

    bool Held(Code code) const { return held_.contains(code); }
    bool Down(Code code) const { return down_.contains(code); }
    bool Up(Code code) const { return up_.contains(code); }

private:
    std::set<Code> held_;
    std::set<Code> down_;
    std::set<Code> up_;
};

}  // namespace engine
