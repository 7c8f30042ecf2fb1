#pragma once

#include "engine/core/Behaviour.h"

// Closes the pause screen when the "Cancel" button goes down.
class CancelInGameSettings : public engine::Behaviour {
protected:
    void Update() override;
};
