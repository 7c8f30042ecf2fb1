#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelContentTest.h"
#include "engine/analytics/Analytics.h"
#include "engine/analytics/TestAnalyticsClient.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "game/controllers/GameButtons.h"
#include "game/controllers/GameController.h"
#include "game/model/Vars.h"
#include "game/screens/GameScreen.h"

namespace {

using engine::GameObject;
using engine::SceneManager;

// The scenes "Intro", "game" and "LevelSelector"; the game scene holds the catalogue, the
// level flow and a screen with a fade, a pause and a win layer. Level 1 of the test
// catalogue is in play with the score at its start value.
class LevelFlow : public LevelTesting::LevelContentTest {
protected:
    void SetUp() override {
        LevelContentTest::SetUp();
        engine::Analytics::SetClient(analytics);
        Vars::modeArray = std::make_shared<std::vector<std::string>>();
        Vars::scoreHigh = 0;
        Vars::SetScore(100);
        Vars::SetMode(GameController::kGameMode);
        SceneManager::SetBuildList(
            {{"Intro", [] {}},
             {"game",
              [] {
                  GameObject::Create("levels")->AddComponent<LevelController>();
                  auto* screen = GameObject::Create("screen")->AddComponent<GameScreen>();
                  screen->layerFade = GameObject::Create("fade");
                  screen->layerPause = GameObject::Create("pause");
                  screen->layerWin = GameObject::Create("win");
                  GameObject::Create("flow")->AddComponent<GameController>();
              }},
             {"LevelSelector", [] {}}});
        SceneManager::LoadScene("game");
        Frame();
        Vars::modeCode->ChangeScreen(GameController::kGameMode, GameScreen::kForward);
        onWin = GameController::OnWin.Add([this] { steps.push_back("OnWin"); });
        postWin = GameController::PostWin.Add([this] {
            steps.push_back("PostWin on " + Vars::modeArray->front() + " with best " +
                            std::to_string(Vars::scoreHigh));
        });
        analytics->ClearCalls();
    }
    void TearDown() override {
        GameController::OnWin.Remove(onWin);
        GameController::PostWin.Remove(postWin);
        engine::Analytics::Reset();
        Vars::modeArray.reset();
        Vars::scoreHigh = 0;
        LevelContentTest::TearDown();
    }

    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const std::string& call : analytics->Calls()) {
            names.push_back(call.substr(0, call.find(" [")));
        }
        return names;
    }

    std::shared_ptr<engine::TestAnalyticsClient> analytics =
        std::make_shared<engine::TestAnalyticsClient>();
    std::vector<std::string> steps;
    engine::EventHandle onWin;
    engine::EventHandle postWin;
};

TEST_F(LevelFlow, AWinEndsTheLevelAtOnceAndShowsTheWinScreenFourSecondsLater) {
    Vars::GameCode->Win();
    EXPECT_EQ(Events(), std::vector<std::string>{"LogEvent level_end"});
    EXPECT_EQ(steps, std::vector<std::string>{"OnWin"});
    EXPECT_EQ(Vars::mode(), GameController::kWinMode);
    EXPECT_TRUE(LevelController::Instance->IsLevelComplete("1"));
    EXPECT_EQ(Vars::modeArray->front(), GameController::kGameMode);

    Frame(3.9);
    EXPECT_EQ(steps.size(), 1u);
    Frame(0.2);
    EXPECT_EQ(steps, (std::vector<std::string>{"OnWin", "PostWin on win with best 100"}));
    EXPECT_TRUE(Vars::modeCode->layerWin->activeSelf());
    EXPECT_TRUE(Vars::modeCode->layerFade->activeSelf());
    EXPECT_EQ(analytics->Calls().back(), "LogEvent high_score [old:int64=0, new:int64=100]");
    EXPECT_EQ(settings->GetInt(GameController::kScoreHighKey, -1), 100);
}

TEST_F(LevelFlow, ReloadingWithinFourSecondsKeepsTheCompletionButShowsNoWinScreen) {
    Vars::GameCode->Win();
    GameController::RestartLevel();
    Frame();
    Frame(5);
    EXPECT_TRUE(LevelController::Instance->IsLevelComplete("1"));
    EXPECT_EQ(steps, std::vector<std::string>{"OnWin"});
    EXPECT_EQ(Vars::scoreHigh, 0);
    EXPECT_EQ(Vars::Score(), 0);
    EXPECT_EQ(Vars::mode(), GameController::kGameMode);
}

TEST_F(LevelFlow, NextAndPreviousMoveInsideTheCatalogueAndOpenTheSelectorPastItsEnds) {
    struct Case {
        int from;
        void (*move)();
        int level;
        const char* scene;
    };
    for (const Case& c : {Case{1, &GameController::NextLevel, 2, "game"},
                          Case{3, &GameController::PreviousLevel, 2, "game"},
                          Case{1, &GameController::PreviousLevel, 1, "LevelSelector"},
                          Case{3, &GameController::NextLevel, 3, "LevelSelector"}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + c.scene);
        SceneManager::LoadScene("game");
        Frame();
        Vars::Level = c.from;
        Vars::SetScore(100);
        c.move();
        Frame();
        EXPECT_EQ(Vars::Level, c.level);
        EXPECT_EQ(SceneManager::GetActiveScene().name, c.scene);
        EXPECT_EQ(Vars::Score(), std::string(c.scene) == "game" ? 0 : 100);
    }
}

TEST_F(LevelFlow, PauseAndResume) {
    GameController::PauseGame();
    EXPECT_EQ(Vars::mode(), GameController::kPauseMode);
    EXPECT_TRUE(Vars::modeCode->layerPause->activeSelf());
    GameController::ResumeGame();
    EXPECT_EQ(Vars::mode(), GameController::kGameMode);
    EXPECT_FALSE(Vars::modeCode->layerPause->activeSelf());
    EXPECT_EQ(*Vars::modeArray, std::vector<std::string>{"game"});
}

TEST_F(LevelFlow, TheBestScoreIsReportedOnlyWhenItRises) {
    GameController::SaveHighScore();
    GameController::SaveHighScore();
    GameController::UpdateScore(-100);
    EXPECT_EQ(Events(), std::vector<std::string>{"LogEvent high_score"});
    EXPECT_EQ(settings->GetInt(GameController::kScoreHighKey, -1), 100);
    GameController::UpdateScore(150);
    EXPECT_EQ(analytics->Calls().back(), "LogEvent high_score [old:int64=100, new:int64=150]");
}

TEST_F(LevelFlow, TheGameButtonsReachTheLevelFlow) {
    GameObject* buttons = GameObject::Create("buttons");
    auto* resume = buttons->AddComponent<ResumeOnClick>();
    buttons->AddComponent<CancelInGameSettings>();

    GameController::PauseGame();
    resume->OnPointerDown();
    EXPECT_EQ(*Vars::modeArray, std::vector<std::string>{"game"});

    GameController::PauseGame();
    engine::Input::PressKey(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(*Vars::modeArray, std::vector<std::string>{"game"});
    EXPECT_EQ(Vars::mode(), GameController::kGameMode);

    buttons->AddComponent<NextLevelButton>()->Next();
    Frame();
    EXPECT_EQ(Vars::Level, 2);
    EXPECT_EQ(Vars::Score(), 0);

    LevelController::Instance->SetLevelCompleted("1");
    Vars::SetScore(100);
    Vars::SetMode(GameController::kWinMode);
    GameObject::Create("more")->AddComponent<RestartGameButton>()->Restart();
    Frame();
    EXPECT_EQ(Vars::Level, 2);
    EXPECT_EQ(Vars::Score(), 0);
    EXPECT_EQ(Vars::mode(), GameController::kGameMode);

    ASSERT_EQ(Saved(LevelDataPaths::LevelCompleted("1")), "True");
    GameObject::Create("debug")->AddComponent<DebugButtons>()->ResetStoredData();
    EXPECT_EQ(Saved(LevelDataPaths::LevelCompleted("1")), "<absent>");
}

}  // namespace
