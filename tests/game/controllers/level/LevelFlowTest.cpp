/*
 * Plays whole levels through a small game scene and checks the order in which building, winning,
 * losing, pausing and changing level take effect. SetUp loads the scene and runs one frame, so a
 * test starts with level 1 in play and with empty event records. Scene loads and timed steps
 * happen inside Frame(), so a test calls an action, checks what changed at once, then advances the
 * clock for the rest. The listeners write to `steps`, the analytics client records the logged
 * events, and Vars holds the state shared by all the objects.
 */
#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "LevelContentTest.h"
#include "LevelPictures.h"
#include "RulesTestSupport.h"
#include "engine/analytics/Analytics.h"
#include "engine/analytics/TestAnalyticsClient.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/services/MemoryConsole.h"
#include "game/buttons/gamebuttons/CancelInGameSettings.h"
#include "game/buttons/gamebuttons/DebugButtons.h"
#include "game/buttons/gamebuttons/NextLevelButton.h"
#include "game/buttons/gamebuttons/RestartGameButton.h"
#include "game/buttons/gamebuttons/ResumeOnClick.h"
#include "game/controllers/GameController.h"
#include "game/controllers/GameInputBindings.h"
#include "game/controllers/audio/AudioController.h"
#include "game/model/LevelDataPaths.h"
#include "game/model/Vars.h"
#include "game/tutorial/TutorialController.h"
#include "game/views/GameScreen.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using Line = engine::MemoryConsole::Line;

// The scenes "Intro", "game" and "LevelSelector". The game scene holds an orthographic main
// camera, the catalogue, a screen with a fade, a pause, a win and a lose layer, the
// heads-up display, the win effect, the level flow and, when `withTutorial` is set, the
// tutorial. Every level of the test catalogue has the same small picture. Level 1 is in
// play from the first frame, with the score at its start value.
class LevelFlow : public LevelTesting::LevelContentTest {
protected:
    // The order matters: content, rules, pictures and the analytics client must be in place before
    // LoadGameScene(), whose first frame builds the level. The win listeners come after it, and
    // the records are cleared last so that the first level_start does not show up in a test.
    void SetUp() override {
        LevelContentTest::SetUp();
        Rules::StartRules();
        engine::Analytics::SetClient(analytics);
        for (int level = 1; level <= 3; ++level) {
            resources->AddImage("Levels/level_0" + std::to_string(level),
                                LevelTesting::Picture({"rrgg", "rrgg", "rbbg"}));
        }
        Vars::modeArray = std::make_shared<std::vector<std::string>>();
        Vars::scoreHigh = 0;
        Vars::SetScore(100);
        Vars::SetMode(GameScreen::kGame);
        SceneManager::SetBuildList(
            {{"Intro", [] {}}, {"game", [this] { BuildGameScene(); }}, {"LevelSelector", [] {}}});
        // Notes how many screens were listed at the moment of the build, which shows whether the
        // build ran before or after a screen was shown. No handle is kept; TearDown clears the
        // whole event.
        LevelController::OnLevelLoaded.Add([this](engine::Vector2) {
            steps.push_back("built under " + std::to_string(Vars::modeArray->size()) + " screens");
        });
        LoadGameScene();
        onWin = GameController::OnWin.Add([this] { steps.push_back("OnWin"); });
        postWin = GameController::PostWin.Add([this] {
            steps.push_back("PostWin on " + Vars::modeArray->front() + " with best " +
                            std::to_string(Vars::scoreHigh));
        });
        analytics->ClearCalls();
        steps.clear();
    }
    // These events outlive the fixture and their callbacks capture `this`, so they are detached
    // here. The mode list and best score are shared too and would leak into the next test.
    void TearDown() override {
        GameController::OnWin.Remove(onWin);
        GameController::PostWin.Remove(postWin);
        LevelController::OnLevelLoaded.Clear();
        Vars::modeArray.reset();
        Vars::scoreHigh = 0;
        LevelContentTest::TearDown();
        Rules::EndRules();
    }

    // Runs on each load of "game", so every reload gets new objects; a pointer taken from an
    // earlier scene must not be used after it.
    void BuildGameScene() {
        GameObject* camera = GameObject::Create("camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->AddComponent<engine::Camera>()->orthographic = true;
        camera->transform().SetPosition({0, 0, -10});
        GameObject::Create("levels")->AddComponent<LevelController>();
        auto* screen = GameObject::Create("screen")->AddComponent<GameScreen>();
        screen->Camera = camera;
        screen->layerFade = GameObject::Create("fade");
        screen->layerPause = GameObject::Create("pause");
        screen->layerWin = GameObject::Create("win");
        screen->layerLose = GameObject::Create("lose");
        // The level flow is not handed this object: it finds the display by its name.
        GameObject::Create(GameController::kHudName);
        if (withTutorial) {
            GameObject::Create("tutorial")->AddComponent<TutorialController>();
        }
        auto* effect = GameObject::Create("win effect")->AddComponent<engine::FeedbackPlayer>();
        effect->onPlay.Add([this] { steps.push_back("win effect"); });
        auto* flow = GameObject::Create("flow")->AddComponent<GameController>();
        flow->fade = screen->layerFade;
        flow->winVFX = effect;
    }

    // Loads the game scene and runs its first frame.
    void LoadGameScene() {
        SceneManager::LoadScene("game");
        Frame();
    }

    // Keeps the call's name and drops its arguments: "LogEvent high_score [old:int64=0,
    // new:int64=100]" becomes "LogEvent high_score". A call without " [" is kept whole, since
    // substr then runs to the end.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const std::string& call : analytics->Calls()) {
            names.push_back(call.substr(0, call.find(" [")));
        }
        return names;
    }

    // Matches level and full text exactly, anywhere in the console since it was last cleared.
    bool Logged(const Line& line) const {
        const auto& lines = console->Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::shared_ptr<engine::TestAnalyticsClient> analytics =
        std::make_shared<engine::TestAnalyticsClient>();
    // Read while the scene is built, so it must be set before the scene is loaded.
    bool withTutorial = false;
    // One list for the build, the win events and the win effect, so that their order relative to
    // each other can be checked.
    std::vector<std::string> steps;
    engine::EventHandle onWin;
    engine::EventHandle postWin;
};

TEST_F(LevelFlow, TheFirstFrameBuildsTheLevelThenShowsItsModeAsTheFirstScreen) {
    struct Case {
        bool withTutorial;
        float secondsAfter;
        bool warned;
    };
    for (const Case& c : {Case{false, 7, true}, Case{true, 0, false}}) {
        SCOPED_TRACE(c.withTutorial ? "with the tutorial" : "without the tutorial");
        withTutorial = c.withTutorial;
        Vars::modeArray->clear();
        Vars::guessRemaining = 0;
        // Seven is a marker: with the tutorial the three counters go to 0, without it they keep 7
        // and a warning is logged.
        Vars::timeElapsed = Vars::timeElapsedSeconds = Vars::timeElapsedSecondsCheck = 7;
        Vars::SetMusicID("");
        console->Clear();
        steps.clear();
        analytics->ClearCalls();
        LoadGameScene();

        // The level is built while the list is still empty; the game screen is listed afterwards.
        EXPECT_EQ(steps, std::vector<std::string>{"built under 0 screens"});
        ASSERT_FALSE(Events().empty());
        EXPECT_EQ(Events().front(), "LogEvent level_start");
        EXPECT_EQ(*Vars::modeArray, std::vector<std::string>{GameScreen::kGame});
        EXPECT_EQ(Vars::guessRemaining, Vars::guessStart);
        EXPECT_EQ(Vars::MusicID(), AudioController::kMusicGame);
        EXPECT_NE(Vars::GameCode->HUDTop_game.get(), nullptr);
        EXPECT_EQ(Vars::GameCode->Background.get(), nullptr);
        EXPECT_EQ(Logged({engine::LogLevel::Warning, GameController::kNoTutorialWarning}),
                  c.warned);
        EXPECT_EQ(Vars::timeElapsed, c.secondsAfter);
        EXPECT_EQ(Vars::timeElapsedSeconds, c.secondsAfter);
        EXPECT_EQ(Vars::timeElapsedSecondsCheck, c.secondsAfter);
    }
}

TEST_F(LevelFlow, EveryFrameKeepsTheFadeAndTheDisplayAtTheScreensCorner) {
    // The view's half size and the screen's top right corner in the board's plane z = 0, on
    // a 16:9 screen.
    struct Case {
        const char* camera;
        bool orthographic;
        engine::Vector3 position;
        float halfHeight;
    };
    // Half of the 60 degree view angle. Nothing here sets that angle, so the cases rely on the
    // camera's own value.
    const float tan30 = std::tan(glm::radians(30.0f));
    for (const Case& c :
         {Case{"orthographic, 5 units high, centred", true, {0, 0, -10}, 5},
          Case{"perspective, 60 degrees, off centre", false, {3, -2, -10}, 10 * tan30},
          Case{"perspective, far back", false, {-40, 25, -600}, 600 * tan30}}) {
        SCOPED_TRACE(c.camera);
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        camera->orthographic = c.orthographic;
        camera->transform().SetPosition(c.position);
        Frame();
        // For a half height of 5 the half width is 5 * 16 / 9 = 8.89. The fade is then scaled to
        // 35.56 by 25, and the display stands at (7.99, 4.3) with the camera centred.
        const float x = c.halfHeight * 1280.0f / 720.0f;
        const float y = c.halfHeight;
        // The camera's matrices carry single-precision error in proportion to the view's size.
        const float near = 1e-3f * (1 + c.halfHeight);
        engine::Transform& hud =
            engine::World::Instance().Find(GameController::kHudName)->transform();
        const engine::Vector3 scale = Vars::modeCode->layerFade->transform().localScale();
        EXPECT_NEAR(scale.x, 4 * x, near);
        EXPECT_NEAR(scale.y, 5 * y, near);
        EXPECT_EQ(scale.z, 0);
        EXPECT_NEAR(hud.position().x, c.position.x + x - 0.9f, near);
        EXPECT_NEAR(hud.position().y, c.position.y + y - 0.7f, near);
        EXPECT_EQ(hud.position().z, 0);
    }

    // Out of play the display stays where it is.
    engine::Transform& hud = engine::World::Instance().Find(GameController::kHudName)->transform();
    GameController::PauseGame();
    // A place far from the corner, so that any update in the next frame would show.
    hud.SetPosition({1, 2, 0});
    Frame();
    EXPECT_EQ(hud.position(), engine::Vector3(1, 2, 0));
}

TEST_F(LevelFlow, TheMusicFollowsTheScene) {
    // These scenes hold nothing but the level flow, so it must also start without a camera, a
    // screen or a catalogue.
    const auto flowOnly = [] { GameObject::Create("flow")->AddComponent<GameController>(); };
    SceneManager::SetBuildList(
        {{"Intro", flowOnly}, {"game", flowOnly}, {"LevelSelector", flowOnly}});
    struct Case {
        const char* scene;
        const char* music;
        bool startSound;
    };
    for (const Case& c : {Case{"Intro", AudioController::kMusicHome, false},
                          Case{"game", AudioController::kMusicGame, true},
                          Case{"LevelSelector", "unchanged", false}}) {
        SCOPED_TRACE(c.scene);
        Vars::SetMusicID("unchanged");
        console->Clear();
        SceneManager::LoadScene(c.scene);
        Frame();
        EXPECT_EQ(Vars::MusicID(), c.music);
        // No audio controller exists in these scenes, so the warning that names the start sound is
        // the proof that it was asked for.
        EXPECT_EQ(
            Logged({engine::LogLevel::Warning,
                    std::string(AudioController::kNoControllerLog) + AudioController::kGameStart}),
            c.startSound);
    }
}

TEST_F(LevelFlow, TheSecondsTextFollowsTheCounter) {
    EXPECT_EQ(Vars::timeElapsedText, "0");
    // Only the counter is changed; the text is brought up to date by the next frame.
    Vars::timeElapsedSeconds = 2.5f;
    Frame();
    EXPECT_EQ(Vars::timeElapsedText, "2.5");
}

TEST_F(LevelFlow, NoGuessesLeftInPlayLosesTheLevelOnce) {
    Vars::guessRemaining = 0;
    Frame();
    // The count is still 0 in this second frame, yet the loss must not be logged again.
    Frame();
    EXPECT_EQ(Events(), (std::vector<std::string>{"LogEvent level_lose", "LogEvent high_score"}));
    EXPECT_TRUE(Logged({engine::LogLevel::Info, "vars.guessRemaining 0"}));
    // The newest screen stands first, with the game still listed behind it.
    EXPECT_EQ(*Vars::modeArray, (std::vector<std::string>{"lose", "game"}));
    EXPECT_TRUE(Vars::modeCode->layerLose->activeSelf());
    EXPECT_TRUE(Vars::modeCode->layerFade->activeSelf());
}

TEST_F(LevelFlow, AWinEndsTheLevelAtOnceAndShowsTheWinScreenFourSecondsLater) {
    Vars::GameCode->Win();
    EXPECT_EQ(Events(), std::vector<std::string>{"LogEvent level_end"});
    EXPECT_EQ(steps, (std::vector<std::string>{"OnWin", "win effect"}));
    // The mode changes at once, while the list still has the game in front until the win screen
    // appears.
    EXPECT_EQ(Vars::mode(), GameScreen::kWin);
    EXPECT_TRUE(LevelCatalogue::IsLevelComplete("1"));
    EXPECT_EQ(Vars::modeArray->front(), GameScreen::kGame);

    // 3.9 seconds is just short of the four; the next 0.2 brings the total to 4.1.
    Frame(3.9);
    EXPECT_EQ(steps.size(), 2u);
    Frame(0.2);
    // When PostWin is raised, the win screen is already in front and the best score already raised
    // from 0 to 100, so listeners may read both.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"OnWin", "win effect", "PostWin on win with best 100"}));
    EXPECT_TRUE(Vars::modeCode->layerWin->activeSelf());
    EXPECT_TRUE(Vars::modeCode->layerFade->activeSelf());
    EXPECT_EQ(analytics->Calls().back(), "LogEvent high_score [old:int64=0, new:int64=100]");
    EXPECT_EQ(settings->GetInt(GameController::kScoreHighKey, -1), 100);
}

TEST_F(LevelFlow, ReloadingWithinFourSecondsKeepsTheCompletionButShowsNoWinScreen) {
    Vars::GameCode->Win();
    GameController::RestartLevel();
    Frame();
    // Longer than the four seconds, so a win screen left over from the old scene would have
    // appeared by now.
    Frame(5);
    EXPECT_TRUE(LevelCatalogue::IsLevelComplete("1"));
    // The build finds one screen, not none as in the first load: the list outlives the scene and
    // still holds the game.
    EXPECT_EQ(steps, (std::vector<std::string>{"OnWin", "win effect", "built under 1 screens"}));
    // The best score is raised together with the win screen, so it stays 0 when that step is
    // dropped.
    EXPECT_EQ(Vars::scoreHigh, 0);
    EXPECT_EQ(Vars::Score(), 0);
    EXPECT_EQ(Vars::mode(), GameScreen::kGame);
}

TEST_F(LevelFlow, AWinEndsALevelOnceUntilTheLevelIsBuiltAgain) {
    Vars::GameCode->Win();
    Vars::GameCode->Win();
    EXPECT_EQ(Events(), std::vector<std::string>{"LogEvent level_end"});
    // The win left the mode at "win". It is set back to play, and the new build then allows one
    // more win.
    Vars::SetMode(GameScreen::kGame);
    LevelController::Instance->LoadLevelData();
    Vars::GameCode->Win();
    EXPECT_EQ(Events(), (std::vector<std::string>{"LogEvent level_end", "LogEvent level_start",
                                                  "LogEvent level_end"}));
}

TEST_F(LevelFlow, NextAndPreviousMoveInsideTheCatalogueAndOpenTheSelectorPastItsEnds) {
    struct Case {
        int from;
        void (*move)();
        int level;
        const char* scene;
    };
    // Level 3 has no next level because row 4 lacks a picture, even though level 5 has one; level
    // 1 has none before it. In both cases the level number stays as it was.
    for (const Case& c : {Case{1, &GameController::NextLevel, 2, "game"},
                          Case{3, &GameController::PreviousLevel, 2, "game"},
                          Case{1, &GameController::PreviousLevel, 1, "LevelSelector"},
                          Case{3, &GameController::NextLevel, 3, "LevelSelector"}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + c.scene);
        SceneManager::LoadScene("game");
        Frame();
        // Set after the scene has loaded, so the move starts from this level and the score of 100
        // is still there to be reset or kept.
        Vars::Level = c.from;
        Vars::SetScore(100);
        Skein::DataStore::Instance().Set(LevelDataPaths::LEVEL_PROGRESS, std::string("0,0"));
        const bool moved = std::string(c.scene) == "game";
        c.move();
        // Checked before the next frame: the progress is cleared by the call itself, not by the
        // scene that opens later.
        EXPECT_EQ(Skein::DataStore::Instance().Get<std::string>(LevelDataPaths::LEVEL_PROGRESS),
                  moved ? "" : "0,0")
            << "a move forgets the saved progress";
        Frame();
        EXPECT_EQ(Vars::Level, c.level);
        EXPECT_EQ(SceneManager::GetActiveScene().name, c.scene);
        EXPECT_EQ(Vars::Score(), moved ? 0 : 100);
    }
}

// No frame is run, so the mode, the pause layer and the list must all change within the calls.
TEST_F(LevelFlow, PauseAndResume) {
    GameController::PauseGame();
    EXPECT_EQ(Vars::mode(), GameScreen::kPause);
    EXPECT_TRUE(Vars::modeCode->layerPause->activeSelf());
    GameController::ResumeGame();
    EXPECT_EQ(Vars::mode(), GameScreen::kGame);
    EXPECT_FALSE(Vars::modeCode->layerPause->activeSelf());
    EXPECT_EQ(*Vars::modeArray, std::vector<std::string>{"game"});
}

// The first save reports 0 to 100 and the second finds nothing higher. UpdateScore(-100) takes the
// score to 0, which is lower. UpdateScore(150) then takes it to 150 and reports 100 to 150 without
// a call to SaveHighScore.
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
    resume->OnPointerDown(engine::PointerEventData{});
    EXPECT_EQ(*Vars::modeArray, std::vector<std::string>{"game"});

    // "Cancel" closes the pause screen; Escape stays the screen stack's key, handled once.
    engine::Input::SetBindings(GameInputBindings::Table());
    GameController::PauseGame();
    // Press and release arrive in the same frame, and the press must still count.
    engine::Input::Push(engine::InputEvent::KeyDown(engine::KeyCode::Backspace));
    engine::Input::Push(engine::InputEvent::KeyUp(engine::KeyCode::Backspace));
    Frame();
    EXPECT_EQ(*Vars::modeArray, std::vector<std::string>{"game"});
    EXPECT_EQ(Vars::mode(), GameScreen::kGame);
    engine::Input::Push(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
    engine::Input::Push(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
    Frame();
    // Had the cancel handler reacted to Escape as well, the pause screen would have closed again
    // in the same frame.
    EXPECT_EQ(*Vars::modeArray, (std::vector<std::string>{"pause", "game"}));
    GameController::ResumeGame();

    buttons->AddComponent<NextLevelButton>()->Next();
    Frame();
    EXPECT_EQ(Vars::Level, 2);
    EXPECT_EQ(Vars::Score(), 0);

    // Stores a flag for the reset at the end to remove; without it that check would pass on an
    // empty setting.
    LevelCatalogue::SetLevelCompleted("1");
    Vars::SetScore(100);
    Vars::SetMode(GameScreen::kWin);
    GameObject::Create("more")->AddComponent<RestartGameButton>()->Restart();
    Frame();
    // Restarting from the win screen stays on level 2 and does not move on or back.
    EXPECT_EQ(Vars::Level, 2);
    EXPECT_EQ(Vars::Score(), 0);
    EXPECT_EQ(Vars::mode(), GameScreen::kGame);

    ASSERT_EQ(Saved(LevelDataPaths::LevelCompleted("1")), "True");
    GameObject::Create("debug")->AddComponent<DebugButtons>()->ResetStoredData();
    // The key itself is gone, not set back to "False".
    EXPECT_EQ(Saved(LevelDataPaths::LevelCompleted("1")), "<absent>");
}

}  // namespace

namespace {

TEST_F(LevelFlow, TheLevelEventsCarryTheLevelItsNameThemeAndGameTime) {
    // The first frame built level 1; a second build logs its start again.
    Vars::SetMode(GameScreen::kGame);
    LevelController::Instance->LoadLevelData();
    // This is the only time that passes after the build. 2.5 has an exact binary form, so it can
    // be compared with ==.
    Frame(2.5);
    ASSERT_EQ(Vars::GameCurrentTime(), 2.5);
    Vars::GameCode->Win();
    // Losing right after the win still logs its event, but with the id and time only, without name
    // or theme.
    Vars::GameCode->Lose();
    const std::string level =
        "id:int64=1, level_name:text=First Light, level_theme:text=" + Vars::Theme();
    ASSERT_EQ(Vars::Theme(), "theme_warm");
    const std::vector<std::string> calls = analytics->Calls();
    // At least three, because further events may follow the loss.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "LogEvent level_start [" + level + "]");
    EXPECT_EQ(calls[1], "LogEvent level_end [" + level + ", time:double=2.5]");
    EXPECT_EQ(calls[2], "LogEvent level_lose [id:int64=1, time:double=2.5]");
}

TEST_F(LevelFlow, ABoardCompletedBySavedProgressIsWonOnceASecondAfterTheLoad) {
    // The saved guesses cover the red, green and blue regions of level 1's picture.
    Skein::DataStore::Instance().Set(LevelDataPaths::LEVEL_PROGRESS, std::string("0,0,0,2,2,1"));
    // The id matches the level in play, 1. Taken as row and column pairs from the top of the
    // picture, the guesses 0,0 and 0,2 and 2,1 fall on r, g and b.
    Skein::DataStore::Instance().Set(LevelDataPaths::LEVEL_PROGRESS_ID, 1);
    Vars::SetMode(GameScreen::kGame);
    LevelController::Instance->LoadLevelData();
    // The first saved guess is replayed within the load, the others at the end of its frame.
    Frame();
    EXPECT_TRUE(BoardController::GetIsComplete());
    // Drops the level_start of the second build, so that only what follows the replay is counted.
    analytics->ClearCalls();
    Frame(0.95);
    EXPECT_TRUE(Events().empty()) << "not before a second";
    // Brings the time since the replay to 1.05 seconds, past the one second wait.
    Frame(0.1);
    EXPECT_EQ(Events(), std::vector<std::string>{"LogEvent level_end"});
    // Two more seconds, enough to reveal a repeated win but short of the four after which the win
    // screen would log a high_score.
    for (int i = 0; i < 20; ++i) {
        Frame(0.1);
    }
    EXPECT_EQ(Events(), (std::vector<std::string>{"LogEvent level_end"}));
    EXPECT_EQ(Skein::DataStore::Instance().Get<std::string>(LevelDataPaths::LEVEL_PROGRESS),
              "0,0,0,2,2,1")
        << "a win keeps the progress";
}

}  // namespace
