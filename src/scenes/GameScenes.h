#pragma once

#include <array>
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/controllers/audio/AudioController.h"

// The game's scenes in build order: 0 "Intro" (the main menu, where the run-long objects
// live), 1 "game" (the board), 2 "LevelSelector". The application opens index 0.
class GameScenes {
public:
    static constexpr const char* kIntro = "Intro";
    static constexpr const char* kGame = "game";
    static constexpr const char* kLevelSelector = "LevelSelector";

    // The sounds of the kept sound controller, in table order: the music of the menu first,
    // as the controller's music source.
    static constexpr std::array<const char*, 10> kSoundNames = {
        AudioController::kMusicHome,  AudioController::kMusicGame,
        AudioController::kButton,     AudioController::kButtonExit,
        AudioController::kButtonGame, AudioController::kScreenLiftAnim,
        AudioController::kGameStart,  AudioController::kSpotOutline,
        AudioController::kWin,        AudioController::kLose};
    static constexpr const char* kSoundFolder = "Sounds/";
    // The game scene's orthographic camera looks along +z at the board in the plane z = 0.
    static constexpr float kCameraDistance = -10.0f;

    static std::vector<engine::SceneDefinition> BuildList();

    // The run-long object, created in "Intro": its keep-alive component comes first, so
    // that a copy met when "Intro" is loaded again goes before any of its other components
    // does any work.
    static void BuildKeptObject();

    static void BuildIntro();
    static void BuildGame();
    static void BuildLevelSelector();
};
