#pragma once

#include "engine/core/Behaviour.h"

// The pad's shoulders step through the palette, in every mode: next, then previous.
class GamepadColorSelection : public engine::Behaviour {
protected:
    void Update() override;
};
