#pragma once

#include "engine/core/Behaviour.h"

// Hides its object from a player who has not finished the tutorial. It looks once, before its
// first frame: finishing the tutorial later in the scene does not show the object again.
class HideIfNewUser : public engine::Behaviour {
protected:
    void Start() override;
};
