#pragma once

#include "engine/core/Behaviour.h"

// Steps through the palette with the mouse wheel while the right button is not held (held, the
// wheel zooms): one colour on per frame in which the wheel turned up, one back when it turned
// down, whatever the number of notches. Off while Vars::isZoomInButton is set.
class ColorPickerInput : public engine::Behaviour {
protected:
    void Update() override;
};
