#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/math/Color.h"
#include "game/controllers/audio/AudioController.h"

// The game's scenes in build order: 0 "Intro" (the main menu, where the run-long objects
// live), 1 "game" (the board), 2 "LevelSelector". The application opens index 0.
class GameScenes {
public:
    static constexpr const char* kIntro = "Intro";
    static constexpr const char* kGame = "game";
    static constexpr const char* kLevelSelector = "LevelSelector";

    static constexpr const char* kGameTitle = "Tintwave";
    // The panels a player finds on the screens, by their objects' names.
    static constexpr const char* kMainMenuPanel = "MainMenu";
    static constexpr const char* kThemesPanel = "Themes";
    static constexpr const char* kLevelsPanel = "LevelPages";
    static constexpr const char* kLevelPreviewPanel = "LevelPreview";
    static constexpr const char* kPausePanel = "Pause";
    static constexpr const char* kWinPanel = "Win";

    // The sounds of the kept sound controller, in table order: the music of the menu first,
    // as the controller's music source.
    static constexpr std::array<const char*, 10> kSoundNames = {
        AudioController::kMusicHome,  AudioController::kMusicGame,
        AudioController::kButton,     AudioController::kButtonExit,
        AudioController::kButtonGame, AudioController::kScreenLiftAnim,
        AudioController::kGameStart,  AudioController::kSpotOutline,
        AudioController::kWin,        AudioController::kLose};
    static constexpr const char* kSoundFolder = "Sounds/";
    // The music player's playlists, in table order: each playlist's name and the sound file of
    // each of its pieces.
    static constexpr std::array<std::pair<const char*, const char*>, 4> kMusic = {{
        {AudioController::kMusicHome, "music_home"},
        {AudioController::kMusicHome, "music_home2"},
        {AudioController::kMusicGame, "music_game"},
        {AudioController::kMusicGame, "music_game2"},
    }};
    // The game scene's perspective camera looks along +z at the board in the plane z = 0,
    // from where the rig puts it; before the first board it stands this far back.
    static constexpr float kCameraDistance = -10.0f;
    static constexpr float kFieldOfView = 60.0f;  // vertical, degrees
    // Well inside the nearest zoom (two spots of 16 units filling the view, about 28 units
    // away), so that the depth buffer still tells the markers from the board at the farthest
    // zoom; far beyond the farthest zoom of the largest board.
    static constexpr float kNearClip = 5.0f;
    static constexpr float kFarClip = 20000.0f;
    // A dark, calm slate behind the board.
    static constexpr engine::Color kBackground{0.10f, 0.11f, 0.14f, 1.0f};
    // Seconds: the blend between live cameras, and the smoothing of the player's and the
    // reveal camera.
    static constexpr float kCameraBlend = 0.8f;
    static constexpr float kUserDamping = 0.3f;
    static constexpr float kRevealDamping = 0.8f;
    // The markers stand this far in front of the board, towards the camera.
    static constexpr float kMarkerZ = -1.0f;
    // A spot coming into colour pops to this many times its size, 0.08 s in.
    static constexpr float kRevealPopScale = 1.3f;
    static constexpr engine::Color kReticleColor{1.0f, 0.95f, 0.75f, 0.9f};
    // The ring a right guess sends out from its spot, at its start.
    static constexpr engine::Color kGlintColor{1.0f, 0.96f, 0.84f, 0.9f};

    static std::vector<engine::SceneDefinition> BuildList();

    // The run-long object, created in "Intro": its keep-alive component comes first, so
    // that a copy met when "Intro" is loaded again goes before any of its other components
    // does any work.
    static void BuildKeptObject();

    static void BuildIntro();
    static void BuildGame();
    static void BuildLevelSelector();
};
