#include "Input.h"

namespace engine {

void Input::BeginFrame() {
    state_.BeginFrame(queue_);
    queue_.clear();
}

void Input::Reset() {
    queue_.clear();
    state_ = InputState{};
    textInputWanted_ = false;
}

}  // namespace engine
