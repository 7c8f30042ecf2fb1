#pragma once

#include "engine/core/Behaviour.h"

// What an on-screen next-level button calls.
class NextLevelButton : public engine::Behaviour {
public:
    void Next();
};
