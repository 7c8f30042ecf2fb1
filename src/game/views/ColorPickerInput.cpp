/*
 * Turns the sign of the frame's wheel axis into a palette step, so 0.3 and 3 both move one colour
 * on and 0 moves none.
 */
#include "ColorPickerInput.h"

#include "engine/input/Input.h"
#include "game/controllers/ColorController.h"
#include "game/controllers/GameInputBindings.h"
#include "game/model/Vars.h"

void ColorPickerInput::Update() {
    if (Vars::isZoomInButton || engine::Input::GetMouseButton(engine::MouseButton::Right)) {
        return;
    }
    const float axis = engine::Input::GetAxis(GameInputBindings::kMouseScrollWheel);
    if (axis > 0) {
        ColorController::ChangeColor(1);
    } else if (axis < 0) {
        ColorController::ChangeColor(-1);
    }
}
