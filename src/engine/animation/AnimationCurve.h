#pragma once

#include <vector>

#include "Keyframe.h"

namespace engine {

// A value over time given by keys. Before the first key it holds the first key's value,
// after the last the last's; between two keys it follows the cubic Hermite segment set by
// their values and the first's out tangent and the second's in tangent, or a straight line
// on a linear curve (tangents unused). Two keys at the same time make a step: from that
// time on the later key counts. A curve without keys is 0 everywhere.
class AnimationCurve {
public:
    enum class Interpolation { Hermite, Linear };

    AnimationCurve() = default;
    // The keys in any order; they are kept sorted by time (equal times in the given order).
    explicit AnimationCurve(std::vector<Keyframe> keys,
                            Interpolation interpolation = Interpolation::Hermite);

    // From v0 at t0 to v1 at t1 in a straight line.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From v0 at t0 to v1 at t1, starting and arriving at rest (smoothstep).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // `value` from t0 to t1 (and before and after).
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    Interpolation interpolation() const { return interpolation_; }

private:
    std::vector<Keyframe> keys_;
    Interpolation interpolation_ = Interpolation::Hermite;
};

}  // namespace engine
