#include "GamepadGuessTarget.h"

#include <cmath>
#include <cstdint>

#include "engine/input/GamepadPlayer.h"
#include "game/controllers/GameInputBindings.h"
#include "game/model/Vars.h"
#include "game/views/GameScreen.h"
#include "game/views/GuessFeedback.h"

namespace {

// In double precision, in the default rounding mode (to nearest, halves to even).
std::int32_t RoundHalfToEven(float value) {
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(value)));
}

}  // namespace

std::int32_t GamepadGuessTarget::RowOf(engine::Vector2 target) {
    return RoundHalfToEven(target.y);
}

std::int32_t GamepadGuessTarget::ColumnOf(engine::Vector2 target) {
    return RoundHalfToEven(target.x);
}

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
    // A target off any sensible board (no board yet) guesses nothing.
    constexpr float kLimit = 1e9f;
    if (!(std::abs(target.x) < kLimit && std::abs(target.y) < kLimit)) {
        return;
    }
    GuessWithFeedback(RowOf(target), ColumnOf(target), correctEffects.get());
}
