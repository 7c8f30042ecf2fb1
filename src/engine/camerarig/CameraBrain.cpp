/*
 * Drives the main camera from the virtual ones once a frame: it moves them, asks
 * VirtualCamera::Live() which one counts, and shows that camera's pose or a mix leading to it.
 * Show() records each pose it applies, and the next blend starts from that record. The record
 * outlasts frames without a live camera, so a camera enabled later is blended to from the last
 * view.
 */
#include "CameraBrain.h"

#include <glm/common.hpp>

#include "VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Slow at both ends, 0.5 at the middle.
float EaseInOut(float t) {
    // An input of 0.25 gives 0.0625 * 2.5 = 0.156.
    return t * t * (3 - 2 * t);
}

}  // namespace

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    return active_.get();
}

bool CameraBrain::IsBlending() const {
    return blendDuration_ > 0;
}

void CameraBrain::LateUpdate() {
    for (VirtualCamera* camera : VirtualCamera::allCameras()) {
        camera->UpdateFollow();
    }
    VirtualCamera* live = VirtualCamera::Live();
    if (live != active_.get()) {
        active_ = live;
        // The first pose is shown without a blend, as shown_ holds no real view before it.
        const bool blend = live != nullptr && shownOnce_ && defaultBlend > 0;
        blendFrom_ = shown_;
        blendElapsed_ = 0;
        // Copied here, so changing defaultBlend during a blend doesn't alter that blend.
        blendDuration_ = blend ? defaultBlend : 0;
    }
    if (live == nullptr) {
        return;
    }
    const Pose target{live->position(), live->fieldOfView};
    if (!IsBlending()) {
        Show(target);
        return;
    }
    // The blend counts from the last shown frame, so its first frame already moves.
    blendElapsed_ += Time::deltaTime();
    if (blendElapsed_ >= blendDuration_) {
        blendDuration_ = 0;
        Show(target);
        return;
    }
    const float t = EaseInOut(blendElapsed_ / blendDuration_);
    Show({glm::mix(blendFrom_.position, target.position, t),
          glm::mix(blendFrom_.fieldOfView, target.fieldOfView, t)});
}

void CameraBrain::Show(const Pose& pose) {
    transform().SetPosition(pose.position);
    transform().SetRotation(Quaternion{1, 0, 0, 0});
    if (auto* camera = gameObject().GetComponent<Camera>()) {
        camera->fieldOfView = pose.fieldOfView;
    }
    shown_ = pose;
    shownOnce_ = true;
}

}  // namespace engine
