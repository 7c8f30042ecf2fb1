#pragma once

#include <cstdint>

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

    // The spot of a target in spot coordinates: halves go to the even neighbour
    // (2.5 → 2, 3.5 → 4, −0.5 → 0).
    static std::int32_t RowOf(engine::Vector2 target);
    static std::int32_t ColumnOf(engine::Vector2 target);

protected:
    void Update() override;
};
