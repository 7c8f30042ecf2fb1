#pragma once

#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "game/model/BoardDimensions.h"

// Places the reveal camera, on its virtual camera's object: its follow target stands over
// the union of what the player sees and the running reveal's area, at the distance that
// fits it with a 10 % margin. A reveal starts with the camera already there.
class RevealCameraView : public engine::Behaviour {
public:
    // The reveal camera's follow target.
    engine::Ref<engine::Transform> target;

    // The reveal camera jumps to newPosition, where its target stands, without smoothing.
    void JumpCameraToPosition(engine::Vector3 newPosition);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDimensions(BoardDimensions dimensions) { boardDimensions = dimensions; }
    void OnRevealBounds(engine::Rect area);
    void OnSpotRevealedStarted();

    engine::Ref<engine::VirtualCamera> virtualCamera;
    BoardDimensions boardDimensions;
    engine::EventConnection revealStarted;
};
