#pragma once

#include "FeedbackStep.h"

namespace engine {

// Plays nothing for `seconds`: keeps the feedback playing that long.
class DelayStep final : public FeedbackStep {
public:
    explicit DelayStep(float seconds) : seconds_(seconds) {}

    float Duration() const override { return seconds_; }
    void Begin() override {}

private:
    float seconds_;
};

}  // namespace engine
