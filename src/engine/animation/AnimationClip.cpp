/*
 * Stores a clip's curves in slots indexed by AnimatedProperty, where an empty slot means that the
 * clip leaves that property alone.
 */
#include "AnimationClip.h"

#include <utility>

namespace engine {
namespace {

std::size_t IndexOf(AnimatedProperty property) {
    return static_cast<std::size_t>(property);
}

}  // namespace

AnimationClip::AnimationClip(std::string clipName, float clipLength, bool looping)
    : name(std::move(clipName)), length(clipLength), loop(looping) {}

void AnimationClip::SetCurve(AnimatedProperty property, AnimationCurve curve) {
    // at checks the index, so a property outside the table throws instead of writing past it.
    curves_.at(IndexOf(property)) = std::move(curve);
}

void AnimationClip::SetScaleCurve(const AnimationCurve& curve) {
    SetCurve(AnimatedProperty::LocalScaleX, curve);
    SetCurve(AnimatedProperty::LocalScaleY, curve);
    SetCurve(AnimatedProperty::LocalScaleZ, curve);
}

const AnimationCurve* AnimationClip::curve(AnimatedProperty property) const {
    const auto& slot = curves_.at(IndexOf(property));
    // The pointer leads into the clip's own slot, so it must not outlive the clip.
    return slot ? &*slot : nullptr;
}

bool AnimationClip::Drives(AnimatedProperty first, std::size_t count) const {
    // Looks at neighbours in enum order: index 2 with count 3 tests slots 2, 3 and 4, stopping
    // early at the table's end.
    for (std::size_t i = IndexOf(first); i < IndexOf(first) + count && i < kPropertyCount; ++i) {
        if (curves_[i]) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
