#pragma once

#include "BoardTouchControls.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/views/camera/BoardCameraView.h"

// Zooms the player's camera with the mouse wheel while the right button is held: turning the
// wheel up brings the camera closer. The press held meanwhile is no tap any more.
class ZoomManager : public engine::Behaviour {
public:
    // Settings: the player's camera, the step per unit of the wheel's axis, and the board's
    // panel whose tap the zoom cancels (may be absent).
    engine::Ref<BoardCameraView> userCamera;
    float zoomSpeed = 1.0f;
    engine::Ref<BoardTouchControls> touchControls;

protected:
    void Update() override;
};
