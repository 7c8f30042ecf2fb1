/*
 * Derives each frame's times from a clock, counted from the last Reset.
 */
#include "Time.h"

namespace engine {

Time::State Time::state_{};

double Time::realtimeSinceStartup() {
    return state_.clock ? state_.clock->Now() - state_.start : 0.0;
}

void Time::Reset(std::shared_ptr<IClock> clock) {
    state_ = State{};
    state_.clock = std::move(clock);
    state_.start = state_.clock->Now();
}

void Time::BeginFrame() {
    const double now = realtimeSinceStartup();
    // The first frame has no predecessor, so its delta is zero however long startup took.
    const double unscaledDelta = state_.frameCount == 0 ? 0.0 : now - state_.unscaledTime;
    state_.unscaledDeltaTime = static_cast<float>(unscaledDelta);
    state_.deltaTime = static_cast<float>(unscaledDelta * state_.timeScale);
    // Summed frame by frame, so a new scale leaves past time untouched: at scale 0.5 a frame of
    // 0.02 seconds adds 0.01.
    state_.time += unscaledDelta * state_.timeScale;
    state_.unscaledTime = now;
    ++state_.frameCount;
}

}  // namespace engine
