#pragma once

namespace engine {

// One thing a FeedbackPlayer plays: it begins `delay` seconds of game time after the player
// starts and takes Duration() seconds from then.
class FeedbackStep {
public:
    virtual ~FeedbackStep() = default;

    float delay = 0;

    virtual float Duration() const = 0;
    // Called once per play, when the step's delay has passed.
    virtual void Begin() = 0;
};

}  // namespace engine
