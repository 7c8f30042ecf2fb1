#pragma once

#include "engine/core/Behaviour.h"

// Beside the wheel's CanvasScaler: picks how the wheel's canvas scales before its first
// frame. Desktops scale it with the screen size; phones (a diagonal under 6 inches) keep
// its pixel size, larger mobile screens its physical size.
class ScaleWheelCanvasOnMobile : public engine::Behaviour {
public:
    static constexpr float kPhoneDiagonalInches = 6;

protected:
    void Start() override;
};
