#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// The level flow of the game scene: the start and the end of a level.
class GameController : public engine::Behaviour {
public:
    static inline engine::Event<> OnWin;
    static inline engine::Event<> PostWin;

    static constexpr const char* kGameMode = "game";
    static constexpr const char* kWinMode = "win";

    // The level build is done: the level's start event, then play.
    void OnLevelStarted();
    // Ends the level as won: its end event, OnWin, the win mode and its completion flag.
    void Win();
    void OnLevelCompleted(const std::string& level);

protected:
    void Awake() override;
};
