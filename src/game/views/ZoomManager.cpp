/*
 * Turns wheel movement under a held right button into camera zoom, and cancels the panel's pending
 * tap in the same frame.
 */
#include "ZoomManager.h"

#include "engine/input/Input.h"
#include "game/controllers/GameInputBindings.h"

void ZoomManager::Update() {
    const float axis = engine::Input::GetAxis(GameInputBindings::kMouseScrollWheel);
    if (!engine::Input::GetMouseButton(engine::MouseButton::Right) || axis == 0) {
        return;
    }
    if (BoardCameraView* camera = userCamera.get()) {
        // An axis of 0.5 with a zoomSpeed of 2 passes -1.
        camera->ChangeZoom(zoomSpeed * -axis);
    }
    if (BoardTouchControls* panel = touchControls.get()) {
        panel->CancelTap();
    }
}
