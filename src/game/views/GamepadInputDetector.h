#pragma once

#include "engine/core/Behaviour.h"

// Switches the control type to the gamepad when player 0's stick (or d-pad) is pushed past
// half way; buttons alone do not switch it here.
class GamepadInputDetector : public engine::Behaviour {
public:
    // Past this on either axis; exactly this does not count.
    static constexpr float kThreshold = 0.5f;

protected:
    void Update() override;
};
