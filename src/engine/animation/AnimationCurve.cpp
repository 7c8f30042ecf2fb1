/*
 * Samples curves by binary search over keys that the constructor has put in time order. The
 * factories go through that constructor too, so their end points may come in either order.
 */
#include "AnimationCurve.h"

#include <algorithm>
#include <utility>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, Interpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}}, Interpolation::Linear);
}

// With both tangents left at 0 the Hermite blend reduces to 3s² - 2s³: from 0 to 10, a quarter of
// the way gives 1.5625.
AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value}, {t1, value}}, Interpolation::Linear);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    // The first key later than `time`: the segment ends there. A time that is not a number
    // compares false everywhere and lands before the first key.
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time,
                         [](float at, const Keyframe& key) { return !(at >= key.time); });
    if (next == keys_.begin()) {
        return keys_.front().value;
    }
    if (next == keys_.end()) {
        return keys_.back().value;
    }
    // There is a key before `next` here. Of two keys at one time the search passes both, so `from`
    // is the later one and the span is never 0.
    const Keyframe& from = *(next - 1);
    const Keyframe& to = *next;
    const float span = to.time - from.time;  // positive: from.time <= time < to.time
    const float s = (time - from.time) / span;
    if (interpolation_ == Interpolation::Linear) {
        return from.value + (to.value - from.value) * s;
    }
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per second while s runs from 0 to 1, hence the factor `span` on both
    // tangent terms below.
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value +
           h11 * span * to.inTangent;
}

}  // namespace engine
