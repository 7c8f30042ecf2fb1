#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/views/camera/BoardCameraView.h"

// The gamepad's target marker: a reticle over the spot that a gamepad guess would take,
// shown only while the game is played by gamepad and not on the win screen. The reticle is
// a 1 × 1 object: it is scaled to one spot.
class TargetSpotView : public engine::Behaviour {
public:
    // Settings: the player's camera, whose target spot the reticle covers, and the reticle.
    engine::Ref<BoardCameraView> boardCameraView;
    engine::Ref<engine::GameObject> reticle;

    bool show = false;

    // show = playing by gamepad and game.mode is not "win"; the reticle is shown exactly
    // then.
    void OnControlsTypeChanged();

protected:
    void Awake() override;
    void Update() override;
};
