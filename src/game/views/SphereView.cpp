/*
 * Polls the left button every frame and runs the hit test only on a press.
 */
#include "SphereView.h"

#include "engine/input/Input.h"
#include "game/controllers/Sys.h"

void SphereView::Update() {
    if (engine::Input::GetMouseButtonDown(engine::MouseButton::Left)) {
        Sys::IsMouseOver(gameObject());
    }
}
