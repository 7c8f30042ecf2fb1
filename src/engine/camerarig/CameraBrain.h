#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

class VirtualCamera;

// On the main camera's object. Every LateUpdate it first moves every enabled virtual camera
// (VirtualCamera::UpdateFollow), then puts its object at the live virtual camera's position,
// looking along +z, and gives the object's Camera the live camera's field of view. When the
// live camera changes it blends over `defaultBlend` seconds of game time (eased in and out)
// from the pose it showed last to the new live camera, which goes on moving meanwhile; a
// change during a blend starts again from the blended pose. With no virtual camera enabled
// the main camera stays where it is.
class CameraBrain : public Behaviour {
public:
    float defaultBlend = 1.0f;  // seconds; 0 or less cuts

    // The virtual camera shown, or blended to, as of the last LateUpdate; nullptr before the
    // first one, when none was enabled then, or once that camera is destroyed.
    VirtualCamera* ActiveVirtualCamera() const;
    bool IsBlending() const;

protected:
    void LateUpdate() override;

private:
    struct Pose {
        Vector3 position{0, 0, 0};
        float fieldOfView = 0;
    };
    void Show(const Pose& pose);

    Ref<VirtualCamera> active_;
    bool shownOnce_ = false;
    Pose shown_;
    Pose blendFrom_;
    float blendElapsed_ = 0;
    float blendDuration_ = 0;  // 0: not blending
};

}  // namespace engine
