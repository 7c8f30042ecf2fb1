#pragma once

// The setters of the control type at controls.type, called by whatever notices the player
// using a device. Each writes every time, also when the type is unchanged.
class ControlsController {
public:
    static void DetectedTouch();
    static void DetectedMouse();
    static void DetectedGamepad();
};
