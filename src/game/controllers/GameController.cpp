#include "GameController.h"

#include "game/controllers/analytics/AnalyticsWrapper.h"
#include "game/controllers/level/LevelController.h"
#include "game/model/Vars.h"

namespace {

// "id", "level_name" and "level_theme" of the level in play.
AnalyticsWrapper::Parameters LevelParameters() {
    return {{AnalyticsWrapper::kParamId, Skein::Box(Vars::Level)},
            {AnalyticsWrapper::kParamLevelName, Skein::Box(Vars::LevelInfo()->Name)},
            {AnalyticsWrapper::kParamLevelTheme, Skein::Box(Vars::Theme())}};
}

}  // namespace

void GameController::Awake() { Vars::GameCode = this; }

void GameController::OnLevelStarted() {
    AnalyticsWrapper::LogEvent(AnalyticsWrapper::kLevelStart, LevelParameters());
    Vars::SetMode(kGameMode);
}

void GameController::Win() {
    AnalyticsWrapper::Parameters parameters = LevelParameters();
    parameters.emplace_back(AnalyticsWrapper::kParamTime, Skein::Box(Vars::GameCurrentTime()));
    AnalyticsWrapper::LogEvent(AnalyticsWrapper::kLevelEnd, parameters);
    OnWin.Raise();
    Vars::SetMode(kWinMode);
    OnLevelCompleted(std::to_string(Vars::Level));
}

void GameController::OnLevelCompleted(const std::string& level) {
    if (LevelController* levels = LevelController::Instance.get()) {
        levels->SetLevelCompleted(level);
    }
}
