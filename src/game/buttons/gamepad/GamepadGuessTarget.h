#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "game/views/camera/BoardCameraView.h"

// "Select" guesses the spot under the camera's target reticle while the game is in play.
class GamepadGuessTarget : public engine::Behaviour {
public:
    // Settings: the player's camera, and the effects of a right guess (may be absent).
    engine::Ref<BoardCameraView> userCamera;
    engine::Ref<engine::FeedbackPlayer> correctEffects;

protected:
    void Update() override;
};
