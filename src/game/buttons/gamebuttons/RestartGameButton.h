#pragma once

#include "engine/core/Behaviour.h"

// What an on-screen restart button calls.
class RestartGameButton : public engine::Behaviour {
public:
    void Restart();
};
