/*
 * Moves virtual cameras after their targets and picks the live one from a shared list that
 * OnEnable() and OnDisable() maintain. The highest priority wins and, on a tie, the camera most
 * recently raised or enabled. Priority is a plain field, so a raise is noticed by comparing it
 * with the value last seen, whenever Live() or OnEnable() runs.
 */
#include "VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {

std::vector<VirtualCamera*>& Enabled() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

std::uint64_t NextRaise() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// The part of a gap still open after `seconds` when 99% of it closes in `damping` seconds.
float Remaining(float damping, float seconds) {
    if (damping <= 0) {
        return 0;
    }
    constexpr float kLnOnePercent = -4.60517019f;  // ln(0.01)
    // Half the damping time leaves exp(-2.303) = 0.1 of the gap. Two steps of half that length
    // leave 0.316 each, again 0.1 together, so the frame rate doesn't change how a still target is
    // approached.
    return std::exp(kLnOnePercent * seconds / damping);
}

}  // namespace

void VirtualCamera::OnTargetObjectWarped(Transform* target, const Vector3& delta) {
    if (target == nullptr || follow.get() != target) {
        return;
    }
    // Moving by the same delta keeps the offset to the target, so the jump isn't damped as if it
    // were motion.
    transform().SetPosition(transform().position() + delta);
}

Vector3 VirtualCamera::position() const {
    return transform().position();
}

bool VirtualCamera::IsLive() const {
    return Live() == this;
}

VirtualCamera* VirtualCamera::Live() {
    NoteRaisedPriorities();
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : Enabled()) {
        if (live == nullptr || camera->priority > live->priority ||
            (camera->priority == live->priority && camera->raisedAt_ > live->raisedAt_)) {
            live = camera;
        }
    }
    return live;
}

const std::vector<VirtualCamera*>& VirtualCamera::allCameras() {
    return Enabled();
}

void VirtualCamera::NoteRaisedPriorities() {
    for (VirtualCamera* camera : Enabled()) {
        if (camera->priority > camera->seenPriority_) {
            camera->raisedAt_ = NextRaise();
        }
        // A lowered priority is stored too, so raising it back later counts as a new raise.
        camera->seenPriority_ = camera->priority;
    }
}

void VirtualCamera::UpdateFollow() {
    // CameraBrain and this camera's own LateUpdate() both call this; a second pass in the same
    // frame would apply the damping twice.
    if (followedFrame_ == Time::frameCount()) {
        return;
    }
    followedFrame_ = Time::frameCount();
    const Transform* target = follow.get();
    if (target == nullptr) {
        return;
    }
    const float seconds = Time::deltaTime();
    const Vector3 goal = target->position();
    Vector3 at = transform().position();
    for (int axis = 0; axis < 3; ++axis) {
        at[axis] = goal[axis] + (at[axis] - goal[axis]) * Remaining(damping[axis], seconds);
    }
    transform().SetPosition(at);
}

void VirtualCamera::OnEnable() {
    // Numbers the raises already made on other cameras first, so that this one gets the newest
    // number and wins ties.
    NoteRaisedPriorities();
    seenPriority_ = priority;
    raisedAt_ = NextRaise();
    Enabled().push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Enabled(), this);
}

void VirtualCamera::LateUpdate() {
    UpdateFollow();
}

}  // namespace engine
