#pragma once

#include "engine/core/Behaviour.h"

// For trying out the mouse over world objects: asks whether the mouse is over its object when
// the left button goes down, and does nothing with the answer.
class SphereView : public engine::Behaviour {
protected:
    void Update() override;
};
