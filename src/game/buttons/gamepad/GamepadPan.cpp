/*
 * Turns the stick's two axes into single camera steps at a timed rate. Update measures the
 * deflection, lets repeatTimer hold back the next step, and passes the angle to StepAt for the
 * direction.
 */
#include "GamepadPan.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/GamepadPlayer.h"
#include "game/controllers/ControlsController.h"
#include "game/controllers/GameInputBindings.h"
#include "game/model/Vars.h"
#include "game/views/GameScreen.h"

engine::Vector2 GamepadPan::StepAt(float angle) {
    // Sectors of 45 degrees centred on the eight directions, lower bounds inclusive, from
    // 22.5 degrees on; the first one wraps round through 0.
    static constexpr std::array<engine::Vector2, 8> kSteps{{
        {1, -1},
        {0, -1},
        {-1, -1},
        {-1, 0},
        {-1, 1},
        {0, 1},
        {1, 1},
        {1, 0},
    }};
    if (std::isnan(angle)) {
        return {0, 0};
    }
    if (angle < 22.5f || angle >= 337.5f) {
        return {1, 0};
    }
    // For 100 degrees this is (100 - 22.5) / 45 = 1.72, cut to 1, which is straight up.
    const auto sector = static_cast<std::size_t>((angle - 22.5f) / 45.0f);
    return kSteps[std::min<std::size_t>(sector, kSteps.size() - 1)];
}

void GamepadPan::Update() {
    if (Vars::mode() != GameScreen::kGame) {
        return;
    }
    const float h = engine::GamepadPlayer::GetAxis(GameInputBindings::kHorizontal);
    const float v = engine::GamepadPlayer::GetAxis(GameInputBindings::kVertical);
    const float m = std::min(std::sqrt(h * h + v * v), 1.0f);
    if (m < resetValue) {
        repeatTimer = 0.0f;
        multipleRepeats = false;
    } else if (repeatTimer != 0.0f) {
        // The clamp lands on exactly 0, the value tested above. The step itself follows in the
        // next update.
        repeatTimer = std::max(repeatTimer - engine::Time::deltaTime(), 0.0f);
        return;
    }
    // The negated test also stops a NaN deflection.
    if (!(m > movementValue)) {
        return;
    }
    const float angle = std::fmod(std::atan2(v, h) * 57.29578f + 360.0f, 360.0f);
    // With the default settings, a held deflection of 0.75 gives 0.333 + 0.5 * (0.1 - 0.333),
    // about 0.217 seconds.
    repeatTimer =
        multipleRepeats
            ? minRepeatRate + std::clamp((m - movementValue) / (1.0f - movementValue), 0.0f, 1.0f) *
                                  (maxRepeatRate - minRepeatRate)
            : minRepeatRate;
    multipleRepeats = true;
    ControlsController::DetectedGamepad();
    if (BoardCameraView* camera = userCamera.get()) {
        camera->OnMoveSpots(StepAt(angle));
    }
}
