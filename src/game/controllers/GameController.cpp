/*
 * Runs a level from scene load to its end. Awake subscribes to the build and win signals, Start
 * asks for the level and refills the guesses, and Update polls for a loss. Win ends the level at
 * once but leaves the win screen to a delayed call. Moving to another level or restarting reloads
 * the scene, so what must outlive it is kept in Vars or the stored settings, not in this
 * component.
 */
#include "GameController.h"

#include "BoardController.h"
#include "RevealScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/services/Services.h"
#include "game/controllers/analytics/AnalyticsWrapper.h"
#include "game/controllers/audio/AudioController.h"
#include "game/controllers/level/LevelCatalogue.h"
#include "game/controllers/level/LevelController.h"
#include "game/controllers/level/ThemeController.h"
#include "game/model/Vars.h"
#include "game/tutorial/TutorialController.h"
#include "game/views/GameScreen.h"
#include "skeinworks/client/data/TextForms.h"

namespace {

// "id", "level_name" and "level_theme" of the level in play; the name is empty while no
// level has been built.
AnalyticsWrapper::Parameters LevelParameters() {
    const auto info = Vars::LevelInfo();
    return {{AnalyticsWrapper::kParamId, Skein::Box(Vars::Level)},
            {AnalyticsWrapper::kParamLevelName, Skein::Box(info ? info->Name : std::string())},
            {AnalyticsWrapper::kParamLevelTheme, Skein::Box(Vars::Theme())}};
}

// The scene's screen stack; a move asked for while no game scene is up changes no screen.
void ChangeScreen(std::string_view mode, std::string_view direction) {
    if (GameScreen* screen = Vars::modeCode.get()) {
        screen->ChangeScreen(mode, direction);
    }
}

// Moves by `step` levels when that level exists, else opens the level selector.
void MoveLevel(int step) {
    // Checked before anything is changed: at level 1 a step of -1 asks for "0", and if the
    // catalogue has no such level the selector opens with Vars::Level still 1.
    if (!LevelCatalogue::IsValidLevelID(std::to_string(Vars::Level + step))) {
        engine::SceneManager::LoadScene(GameController::kLevelSelectorSceneIndex);
        return;
    }
    ChangeScreen(GameScreen::kGame, GameScreen::kForward);
    Vars::Level += step;
    GameController::Restart();
}

}  // namespace

void GameController::Awake() {
    Vars::GameCode = this;
    // The level build and the rules reach the level flow in play through these.
    levelStarted_ = LevelController::LevelStarted.Connect(*this, [this] {
        // During a scene change an older controller may still be connected; only the one that
        // Vars::GameCode names acts, so a signal is not handled twice.
        if (Vars::GameCode == this) {
            OnLevelStarted();
        }
    });
    winDue_ = RevealScheduler::WinDue.Connect(*this, [this] {
        if (Vars::GameCode == this) {
            Win();
        }
    });
    // The mode is set here because Start shows the screen that Vars::mode() names.
    if (engine::SceneManager::GetActiveScene().name == LevelCatalogue::kGameScene) {
        Vars::SetMode(GameScreen::kGame);
    }
    ThemeController::SetTheme(LevelCatalogue::GetTheme(Vars::Level));
}

void GameController::Start() {
    if (LevelController* levels = LevelController::Instance.get()) {
        levels->LoadLevelData();
    }
    ChangeScreen(Vars::mode(), GameScreen::kForward);
    // Refilled before Update's loss check reads it: a count left at 0 by a lost level would lose
    // the new one too.
    Vars::guessRemaining = Vars::guessStart;
    engine::World& world = engine::World::Instance();
    Background = world.Find(kBackgroundName);
    HUDTop_game = world.Find(kHudName);
    StartMusic();
    TutorialController* tutorial = Vars::tutorialCode.get();
    if (tutorial == nullptr) {
        engine::Services::Console().Warning(kNoTutorialWarning);
        return;
    }
    tutorial->StartTutorial();
    Vars::timeElapsedSecondsCheck = 0;
    Vars::timeElapsed = 0;
    Vars::timeElapsedSeconds = 0;
}

void GameController::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (camera != nullptr && camera->transform().position().z < 0) {
        // The fade and the display lie in the board's plane z = 0, in front of the camera:
        // the screen's top right corner and the view's half size are taken at that depth, so
        // a perspective camera gives what an orthographic one does.
        const engine::Vector3 eye = camera->transform().position();
        // The distance along z from the camera to the plane z = 0; a camera at z = -10 gives 10.
        const float depth = -eye.z;
        const engine::Vector3 corner =
            camera->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()),
                                        static_cast<float>(engine::Screen::height()), depth});
        // Corner minus eye is half the view, so a half size of 5 by 3 gives a scale of 20 by 15.
        if (engine::GameObject* shade = fade.get()) {
            shade->transform().SetLocalScale(
                {kFadeScaleX * (corner.x - eye.x), kFadeScaleY * (corner.y - eye.y), 0});
        }
        engine::GameObject* hud = HUDTop_game.get();
        // Placed again each frame, so it follows camera moves, zoom and window size. With the
        // corner at (5, 3) it sits at (4.1, 2.3).
        if (hud != nullptr && Vars::mode() == GameScreen::kGame) {
            hud->transform().SetPosition({corner.x - kHudOffsetX, corner.y - kHudOffsetY, 0});
        }
    }
    Vars::timeElapsedText = Skein::TextForms::FormatFloat(Vars::timeElapsedSeconds);
    // Win sets another mode, so a won level does not pass this check even with no guesses left.
    if (Vars::mode() == GameScreen::kGame && Vars::guessRemaining <= 0) {
        Lose();
    }
}

void GameController::StartMusic() {
    AudioController* audio = AudioController::Instance.get();
    // The scene's name decides; in a scene with neither name the music stays as it is.
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    if (scene == kIntroScene) {
        if (audio != nullptr) {
            audio->Stop(AudioController::kMusicGame);
        }
        Vars::SetMusicID(AudioController::kMusicHome);
    } else if (scene == LevelCatalogue::kGameScene) {
        if (audio != nullptr && audio->GetCurrentPlayingIndex(AudioController::kMusicHome) == 1) {
            audio->Stop(AudioController::kMusicHome);
        }
        Vars::SetMusicID(AudioController::kMusicGame);
        AudioController::PlayOnInstance(AudioController::kGameStart);
    }
}

void GameController::OnLevelStarted() {
    // Lets Win act again; without this a second level built under the same controller could not be
    // won.
    levelEnded_ = false;
    AnalyticsWrapper::LogEvent(AnalyticsWrapper::kLevelStart, LevelParameters());
    Vars::SetMode(GameScreen::kGame);
}

void GameController::Win() {
    if (levelEnded_) {
        return;
    }
    // Set before the event is logged and OnWin is raised, so a further win signal, even one raised
    // by a listener, returns above.
    levelEnded_ = true;
    AnalyticsWrapper::Parameters parameters = LevelParameters();
    parameters.emplace_back(AnalyticsWrapper::kParamTime, Skein::Box(Vars::GameCurrentTime()));
    AnalyticsWrapper::LogEvent(AnalyticsWrapper::kLevelEnd, parameters);
    OnWin.Raise();
    if (engine::FeedbackPlayer* effect = winVFX.get()) {
        effect->PlayFeedbacks();
    }
    AudioController::PlayOnInstance(AudioController::kWin);
    Vars::SetMode(GameScreen::kWin);
    // Bound to this component: leaving or reloading the scene first cancels it.
    Invoke(kWinTimer, Vars::winPopup_trigger_timer, [this] { WinTimer(); });
    // Recorded now and not in WinTimer, so a player who leaves during the delay keeps the
    // completed level.
    OnLevelCompleted(std::to_string(Vars::Level));
}

void GameController::WinTimer() {
    GameScreen* screen = Vars::modeCode.get();
    if (Vars::winPopup_FadeLayer_enabled == 1 && screen != nullptr &&
        screen->layerFade != nullptr) {
        screen->layerFade->SetActive(true);
    }
    ChangeScreen(GameScreen::kWin, GameScreen::kForward);
    // Saved before PostWin is raised, so its listeners find Vars::scoreHigh already up to date.
    SaveHighScore();
    PostWin.Raise();
}

void GameController::Lose() {
    AnalyticsWrapper::LogEvent(
        AnalyticsWrapper::kLevelLose,
        {{AnalyticsWrapper::kParamId, Skein::Box(Vars::Level)},
         {AnalyticsWrapper::kParamTime, Skein::Box(Vars::GameCurrentTime())}});
    AudioController::PlayOnInstance(AudioController::kLose);
    engine::Services::Console().Info(kGuessesLog + std::to_string(Vars::guessRemaining));
    ChangeScreen(GameScreen::kLose, GameScreen::kForward);
    SaveHighScore();
}

void GameController::OnLevelCompleted(const std::string& level) {
    // Without a level controller in the scene no completion is recorded.
    if (LevelController::Instance) {
        LevelCatalogue::SetLevelCompleted(level);
    }
}

void GameController::NextLevel() {
    MoveLevel(1);
}

void GameController::PreviousLevel() {
    MoveLevel(-1);
}

void GameController::RestartLevel() {
    // Refilled together with the mode: game mode with no guesses left would count as a loss at the
    // next Update.
    Vars::guessRemaining = Vars::guessStart;
    Vars::SetMode(GameScreen::kGame);
    Restart();
}

void GameController::Restart() {
    // Cleared before the reload, so that the old guesses are not there to be replayed on the fresh
    // board. MoveLevel also comes through here, after it has changed Vars::Level.
    BoardController::ClearClickedSpots();
    // The score is dropped without being compared with the best one, so a record has to be saved
    // earlier, as WinTimer, Lose and UpdateScore do.
    Vars::SetScore(0);
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
}

void GameController::PlayGame() {
    engine::SceneManager::LoadScene(kGameSceneIndex);
    engine::Services::Console().Info(kPlayLog);
}

void GameController::PauseGame() {
    ChangeScreen(GameScreen::kPause, GameScreen::kForward);
}

void GameController::ResumeGame() {
    ChangeScreen(GameScreen::kPause, "");
}

void GameController::SaveHighScore() {
    const int score = Vars::Score();
    // Equalling the best score is no record: with a best of 120, a score of 120 returns here and
    // 121 goes on.
    if (Vars::scoreHigh >= score) {
        return;
    }
    // Logged before the assignment below, while Vars::scoreHigh still holds the old record.
    AnalyticsWrapper::LogEvent(AnalyticsWrapper::kHighScore,
                               {{AnalyticsWrapper::kParamOld, Skein::Box(Vars::scoreHigh)},
                                {AnalyticsWrapper::kParamNew, Skein::Box(score)}});
    Vars::scoreHigh = score;
    auto& settings = engine::Services::StoredSettings();
    settings.SetInt(kScoreHighKey, score);
    settings.Save();
}

void GameController::UpdateScore(int vScore) {
    // Takes the points to add, not a new total: 10 on a score of 40 makes 50, which is saved at
    // once if it beats the best.
    Vars::SetScore(Vars::Score() + vScore);
    SaveHighScore();
}
