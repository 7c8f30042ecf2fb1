/*
 * Scales a transform along a curve for one play. Each factor multiplies the scale saved at Begin,
 * not the current one, so frames do not compound.
 */
#include "ScaleStep.h"

#include <algorithm>

namespace engine {

ScaleStep::ScaleStep(Ref<Transform> target, float duration, AnimationCurve curve)
    : target_(target), duration_(std::max(duration, 0.0f)), curve_(std::move(curve)) {}

void ScaleStep::SetTarget(Ref<Transform> target) {
    if (running_) {
        End();
    }
    target_ = target;
}

void ScaleStep::Begin() {
    running_ = true;
    if (const Transform* target = target_.get()) {
        found_ = target->localScale();
        ScaleBy(curve_.Evaluate(0));
    }
}

void ScaleStep::Advance(float elapsed) {
    if (running_) {
        ScaleBy(curve_.Evaluate(elapsed / duration_));
    }
}

void ScaleStep::End() {
    // SetTarget may already have ended this punch; the player's later End must then not write the
    // old target's scale to the new one.
    if (running_) {
        running_ = false;
        ScaleBy(1);
    }
}

void ScaleStep::ScaleBy(float factor) {
    if (Transform* target = target_.get()) {
        target->SetLocalScale(found_ * factor);
    }
}

}  // namespace engine
