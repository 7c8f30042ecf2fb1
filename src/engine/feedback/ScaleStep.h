#pragma once

#include "FeedbackStep.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace engine {

// A punch: scales a transform by `curve` over `duration` seconds, the curve read at the
// fraction of the duration gone (0 to 1) as a factor of the local scale found at Begin, and
// puts that scale back at the end. A transform that is absent (destroyed) is left alone.
class ScaleStep final : public FeedbackStep {
public:
    ScaleStep(Ref<Transform> target, float duration, AnimationCurve curve);

    // The transform the next play scales (a card's picture when the card shown changes). A
    // punch running on the old target ends there first, so that no scale is left behind.
    void SetTarget(Ref<Transform> target);

    float Duration() const override { return duration_; }
    void Begin() override;
    void Advance(float elapsed) override;
    void End() override;

private:
    void ScaleBy(float factor);

    Ref<Transform> target_;
    float duration_;
    AnimationCurve curve_;
    Vector3 found_{1, 1, 1};
    bool running_ = false;  // between Begin and End
};

}  // namespace engine
