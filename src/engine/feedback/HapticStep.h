#pragma once

#include "FeedbackStep.h"
#include "engine/haptics/IHaptics.h"

namespace engine {

// Plays a vibration preset through Haptics; it lasts nothing.
class HapticStep final : public FeedbackStep {
public:
    explicit HapticStep(HapticPreset preset) : preset_(preset) {}

    float Duration() const override { return 0; }
    void Begin() override;

private:
    HapticPreset preset_;
};

}  // namespace engine
