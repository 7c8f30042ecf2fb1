/*
 * Records the input device noticed last as the control type in Vars, one fixed value per detector.
 */
#include "ControlsController.h"

#include "game/model/Vars.h"

void ControlsController::DetectedTouch() {
    Vars::SetControls(ControlsType::Touch);
}

void ControlsController::DetectedMouse() {
    Vars::SetControls(ControlsType::Mouse);
}

void ControlsController::DetectedGamepad() {
    Vars::SetControls(ControlsType::Gamepad);
}
