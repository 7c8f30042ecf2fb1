#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace engine {

// One view the rig can show. Its own transform is where that view's camera stands: every
// LateUpdate it moves towards its follow target (follow offset zero) with its damping, whether
// it is live or not, so that a view is current when it goes live. It always looks along +z.
class VirtualCamera : public Behaviour {
public:
    int priority = 10;      // the live camera is the enabled one with the highest priority
    Ref<Transform> follow;  // the follow target; none: the camera stays where it is
    // Seconds to close 99% of the gap to the target, per axis; 0 = at once. The gap shrinks
    // exponentially in game time, so the path does not depend on the frame rate.
    Vector3 damping{1, 1, 1};
    float fieldOfView = 60;  // vertical, degrees; the main camera takes it while this is live

    // The target jumped by `delta`: the camera moves by the same delta at once, so no damping
    // shows; readable in the same call (position() already moved). Ignored unless `target` is
    // this camera's follow target.
    void OnTargetObjectWarped(Transform* target, const Vector3& delta);
    Vector3 position() const;  // where this view's camera stands now
    bool IsLive() const;

    // The enabled camera of highest priority (on a tie the one enabled or raised last), or
    // nullptr when no virtual camera is enabled.
    static VirtualCamera* Live();
    // The enabled virtual cameras, in the order they were enabled.
    static const std::vector<VirtualCamera*>& allCameras();

    // Moves towards the follow target by this frame's game time. Runs at most once a frame:
    // the brain calls it before it places the main camera, and the camera's own LateUpdate
    // does nothing more in that frame.
    void UpdateFollow();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Notes every camera whose priority went up since it was last looked at, as raised now.
    static void NoteRaisedPriorities();

    int seenPriority_ = 0;
    std::uint64_t raisedAt_ = 0;  // when it was enabled or its priority last went up
    std::int64_t followedFrame_ = -1;
};

}  // namespace engine
