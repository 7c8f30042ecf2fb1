#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/feedback/FeedbackPlayer.h"

// The level flow of the game scene: the start and the end of a level, and the moves between
// levels and screens that buttons and the gamepad call.
class GameController : public engine::Behaviour {
public:
    static inline engine::Event<> OnWin;
    static inline engine::Event<> PostWin;

    // The name of the delayed call that opens the win screen.
    static constexpr const char* kWinTimer = "WinTimer";
    // The stored-settings key of the best score.
    static constexpr const char* kScoreHighKey = "scoreHigh";
    static constexpr const char* kPlayLog = "PLAY!!!!!!";
    // Followed by the guesses left.
    static constexpr const char* kGuessesLog = "vars.guessRemaining ";
    static constexpr const char* kNoTutorialWarning =
        "TutorialCode Start called before tutorial code was ready";
    // Build indices: play starts in the one, a move past the catalogue's ends opens the other.
    static constexpr int kGameSceneIndex = 1;
    static constexpr int kLevelSelectorSceneIndex = 2;
    // The menu scene, whose music is the menu's, and the objects found before the first frame.
    static constexpr const char* kIntroScene = "Intro";
    static constexpr const char* kBackgroundName = "background";
    static constexpr const char* kHudName = "HUD_game";
    // The fade's scale over the view's half size in the board's plane, and the heads-up
    // display's offset from the screen's top right corner in that plane.
    static constexpr float kFadeScaleX = 4.0f;
    static constexpr float kFadeScaleY = 5.0f;
    static constexpr float kHudOffsetX = 0.9f;
    static constexpr float kHudOffsetY = 0.7f;

    // Settings of the scene: the shade scaled to cover the view (may be absent) and the
    // effect played at a win.
    engine::Ref<engine::GameObject> fade;
    engine::Ref<engine::FeedbackPlayer> winVFX;
    // Found by name before the first frame; either may be absent.
    engine::Ref<engine::GameObject> Background;
    engine::Ref<engine::GameObject> HUDTop_game;

    // The level build is done: the level's start event, then play.
    void OnLevelStarted();
    // Ends the level as won: its end event, OnWin, the win sound and mode, the completion
    // flag; the win screen follows after Vars::winPopup_trigger_timer seconds of game time
    // unless the scene is left first.
    void Win();
    // Opens the win screen, saves the best score and raises PostWin.
    void WinTimer();
    // Ends the level as lost: its event, the lose sound and screen, the best score.
    void Lose();
    void OnLevelCompleted(const std::string& level);
    // The music of the active scene: the menu's in "Intro", the board's with its start sound
    // in "game".
    void StartMusic();

    // The next or previous level of the catalogue, or the level selector past either end.
    static void NextLevel();
    static void PreviousLevel();
    // The level in play from its start: guesses, mode, then Restart.
    static void RestartLevel();
    // Forgets the level's saved progress, zeroes the score and reloads the scene.
    static void Restart();
    static void PlayGame();
    static void PauseGame();
    // Leaves the screen on top (the pause screen) for the one below.
    static void ResumeGame();
    static void SaveHighScore();
    static void UpdateScore(int vScore);

protected:
    void Awake() override;
    // Builds the level and shows its first screen.
    void Start() override;
    // Keeps the fade covering the view and the heads-up display at the screen's corner, both
    // in the board's plane (nothing is placed while the main camera is not in front of it),
    // the seconds text, and the loss check.
    void Update() override;

private:
    engine::EventConnection levelStarted_;
    engine::EventConnection winDue_;
    // Set by Win, cleared by each level build: a level ends once.
    bool levelEnded_ = false;
};
