#pragma once

#include "engine/core/Behaviour.h"

// Sends a new player (one who has not finished the tutorial) from the menu straight into
// play, before the component's first frame; the level played is the current one, which is
// level 1 at the start of a run. A returning player stays.
class GoToLevelOne : public engine::Behaviour {
protected:
    void Start() override;
};
