#pragma once

#include "engine/core/Behaviour.h"

// Closes the pause screen when its object is pressed.
class ResumeOnClick : public engine::Behaviour {
public:
    // Called by the pointer dispatch when a press lands on this object.
    void OnPointerDown();
};
