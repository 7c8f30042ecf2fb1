#include "GamepadGuessTarget.h"

#include <cfenv>
#include <cmath>
#include <cstdint>

#include "engine/input/GamepadPlayer.h"
#include "game/controllers/GameInputBindings.h"
#include "game/model/Vars.h"
#include "game/views/GameScreen.h"
#include "game/views/GuessFeedback.h"

namespace {

// Halves go to the even neighbour (2.5 → 2, 3.5 → 4, −0.5 → 0), in double precision.
std::int32_t RoundHalfToEven(float value) {
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(value)));
}

}  // namespace

void GamepadGuessTarget::Update() {
    if (Vars::mode() != GameScreen::kGame ||
        !engine::GamepadPlayer::GetButtonDown(GameInputBindings::kSelect)) {
        return;
    }
    BoardCameraView* camera = userCamera.get();
    if (camera == nullptr) {
        return;
    }
    const engine::Vector2 target = camera->GetTargetSpot();
    if (!std::isfinite(target.x) || !std::isfinite(target.y)) {
        return;
    }
    GuessWithFeedback(RoundHalfToEven(target.y), RoundHalfToEven(target.x), correctEffects.get());
}
