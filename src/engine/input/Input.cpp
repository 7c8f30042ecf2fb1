/*
 * Collects events between frames and applies them in one go at BeginFrame, then empties the queue
 * so that none is applied twice.
 */
#include "Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    state_.BeginFrame(queue_);
    queue_.clear();
}

void Input::Reset() {
    queue_.clear();
    state_ = InputState{};
    holders_.clear();
    textInputWanted_ = false;
}

void Input::Hold(const void* holder) {
    // Keeping each holder once lets a single Release undo repeated Holds.
    if (std::find(holders_.begin(), holders_.end(), holder) == holders_.end()) {
        holders_.push_back(holder);
    }
}

void Input::Release(const void* holder) {
    std::erase(holders_, holder);
}

}  // namespace engine
