#pragma once

namespace engine {

// One key of an AnimationCurve: the curve passes through `value` at `time` (seconds). The
// tangents are the curve's slopes (value units a second) arriving at and leaving the key;
// left out, they are 0 and the curve eases into and out of the key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

}  // namespace engine
