#include "GameController.h"

#include "BoardController.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Services.h"
#include "game/controllers/analytics/AnalyticsWrapper.h"
#include "game/controllers/audio/AudioController.h"
#include "game/controllers/level/LevelController.h"
#include "game/model/Vars.h"
#include "game/screens/GameScreen.h"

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
void ChangeScreen(const char* mode, const char* direction) {
    if (GameScreen* screen = Vars::modeCode.get()) {
        screen->ChangeScreen(mode, direction);
    }
}

// Moves by `step` levels when that level exists, else opens the level selector.
void MoveLevel(int step) {
    if (!LevelController::IsValidLevelID(std::to_string(Vars::Level + step))) {
        engine::SceneManager::LoadScene(GameController::kLevelSelectorScene);
        return;
    }
    ChangeScreen(GameController::kGameMode, GameScreen::kForward);
    Vars::Level += step;
    GameController::Restart();
}

}  // namespace

void GameController::Awake() {
    Vars::GameCode = this;
}

void GameController::OnLevelStarted() {
    AnalyticsWrapper::LogEvent(AnalyticsWrapper::kLevelStart, LevelParameters());
    Vars::SetMode(kGameMode);
}

void GameController::Win() {
    AnalyticsWrapper::Parameters parameters = LevelParameters();
    parameters.emplace_back(AnalyticsWrapper::kParamTime, Skein::Box(Vars::GameCurrentTime()));
    AnalyticsWrapper::LogEvent(AnalyticsWrapper::kLevelEnd, parameters);
    OnWin.Raise();
    AudioController::PlayOnInstance(AudioController::kWin);
    Vars::SetMode(kWinMode);
    // Bound to this component: leaving or reloading the scene first cancels it.
    Invoke(kWinTimer, Vars::winPopup_trigger_timer, [this] { WinTimer(); });
    OnLevelCompleted(std::to_string(Vars::Level));
}

void GameController::WinTimer() {
    GameScreen* screen = Vars::modeCode.get();
    if (Vars::winPopup_FadeLayer_enabled == 1 && screen != nullptr &&
        screen->layerFade != nullptr) {
        screen->layerFade->SetActive(true);
    }
    ChangeScreen(kWinMode, GameScreen::kForward);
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
    ChangeScreen(kLoseMode, GameScreen::kForward);
    SaveHighScore();
}

void GameController::OnLevelCompleted(const std::string& level) {
    if (LevelController* levels = LevelController::Instance.get()) {
        levels->SetLevelCompleted(level);
    }
}

void GameController::NextLevel() {
    MoveLevel(1);
}

void GameController::PreviousLevel() {
    MoveLevel(-1);
}

void GameController::RestartLevel() {
    Vars::guessRemaining = Vars::guessStart;
    Vars::SetMode(kGameMode);
    Restart();
}

void GameController::Restart() {
    BoardController::ClearClickedSpots();
    Vars::SetScore(0);
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
}

void GameController::PlayGame() {
    engine::SceneManager::LoadScene(kGameScene);
    engine::Services::Console().Info(kPlayLog);
}

void GameController::PauseGame() {
    ChangeScreen(kPauseMode, GameScreen::kForward);
}

void GameController::ResumeGame() {
    ChangeScreen(kPauseMode, "");
}

void GameController::SaveHighScore() {
    const int score = Vars::Score();
    if (Vars::scoreHigh >= score) {
        return;
    }
    AnalyticsWrapper::LogEvent(AnalyticsWrapper::kHighScore,
                               {{AnalyticsWrapper::kParamOld, Skein::Box(Vars::scoreHigh)},
                                {AnalyticsWrapper::kParamNew, Skein::Box(score)}});
    Vars::scoreHigh = score;
    auto& settings = engine::Services::StoredSettings();
    settings.SetInt(kScoreHighKey, score);
    settings.Save();
}

void GameController::UpdateScore(int vScore) {
    Vars::SetScore(Vars::Score() + vScore);
    SaveHighScore();
}
