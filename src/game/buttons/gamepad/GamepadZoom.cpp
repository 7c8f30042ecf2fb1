/*
 * Drives the camera from two axes, where zooming and startingZoom remember a hold from one update
 * to the next so that its end can restore the earlier zoom.
 */
#include "GamepadZoom.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/GamepadPlayer.h"
#include "game/controllers/GameInputBindings.h"

void GamepadZoom::Update() {
    BoardCameraView* camera = userCamera.get();
    if (camera == nullptr) {
        return;
    }
    const float dolly = engine::GamepadPlayer::GetAxis(GameInputBindings::kDollyZoom);
    if (dolly != 0.0f && !zooming) {
        camera->ChangeZoom(zoomSpeed * -dolly * engine::Time::deltaTime());
    }
    const float hold = engine::GamepadPlayer::GetAxis(GameInputBindings::kZoom);
    if (hold == 0.0f) {
        if (zooming) {
            camera->SetZoom(startingZoom);
            zooming = false;
        }
        return;
    }
    if (!zooming) {
        zooming = true;
        startingZoom = camera->GetZoom();
    }
    const float limit = hold < 0.0f ? camera->MaxZoom() : camera->MinZoom();
    // From a start of 4 with a limit of 10, a half deflection aims at 4 + 0.5 * 6 = 7.
    camera->SetZoomTarget(startingZoom + std::min(std::abs(hold), 1.0f) * (limit - startingZoom));
}
