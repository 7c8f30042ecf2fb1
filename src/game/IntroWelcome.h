#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/feedback/FeedbackPlayer.h"

// Plays the menu's welcome (the mascot's intro) when the menu shows: at its first frame,
// unless a new player is on the way straight to the board, who would hear it cut off.
class IntroWelcome final : public engine::Behaviour {
public:
    engine::Ref<engine::FeedbackPlayer> welcome;

protected:
    void Start() override;
};
