#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "AnimationCurve.h"

namespace engine {

// What a clip's curve drives on the animated object. The colour is the one its Animator
// finds to drive (see Animator).
enum class AnimatedProperty {
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
};

// A named piece of animation: curves over `length` seconds (curve time 0 is the clip's
// start), one at most per property. Properties without a curve are left as they are.
class AnimationClip {
public:
    static constexpr std::size_t kPropertyCount = 10;

    AnimationClip() = default;
    AnimationClip(std::string clipName, float clipLength, bool looping = false);

    std::string name;
    float length = 0;   // seconds; not positive: the clip ends (or, looping, holds) at once
    bool loop = false;  // starts again at its end; a looping clip never ends

    // Replaces the property's curve.
    void SetCurve(AnimatedProperty property, AnimationCurve curve);
    // The same curve for x, y and z of the local scale.
    void SetScaleCurve(const AnimationCurve& curve);
    // Null when the clip leaves the property alone.
    const AnimationCurve* curve(AnimatedProperty property) const;
    // Whether a curve drives any of `count` properties from `first` on.
    bool Drives(AnimatedProperty first, std::size_t count) const;

private:
    std::array<std::optional<AnimationCurve>, kPropertyCount> curves_;
};

}  // namespace engine
