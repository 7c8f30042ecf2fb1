/*
 * Replaces the game's build list with one of the same scene names whose builders only count into
 * `loads`, then checks which scene each of the game's own loading calls ends in. A load is
 * requested in one step and takes effect in the next frame, so the tests go through `Load` and
 * read the count and the active scene's name afterwards. The same fixture plays the home
 * background's clips to see which one opens a scene, and a second, parameterised fixture runs the
 * main menu as on a mobile device and as on a desktop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/GameTestSupport.h"
#include "game/buttons/ExitToMainMenuButton.h"
#include "game/buttons/HomeButton.h"
#include "game/controllers/GameController.h"
#include "game/controllers/MainMenuUIController.h"
#include "game/controllers/audio/AudioController.h"
#include "game/model/Vars.h"
#include "game/ui/UILevelController.h"
#include "game/views/BgHomeView.h"
#include "scenes/GameScenes.h"

namespace {

using engine::GameObject;
using engine::SceneManager;

// The game's build list with empty scenes: where each of the game's scene loads leads.
class SceneLoadTableTest : public GameTesting::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        std::vector<engine::SceneDefinition> scenes;
        for (const engine::SceneDefinition& scene : GameScenes::BuildList()) {
            // The real name is kept so that the game's calls still find their scene, while the
            // builder creates nothing and only shows that it ran.
            scenes.push_back({scene.name, [this] { ++loads; }});
        }
        SceneManager::SetBuildList(std::move(scenes));
        SceneManager::LoadScene(GameScenes::kIntro);
        Frame();
        // The starting load of the intro has run its builder too; clearing the count leaves only a
        // test's own loads in it.
        loads = 0;
    }

    // Runs `load` in a frame and the frame after, in which the load takes effect.
    void Load(const std::function<void()>& load) {
        load();
        Frame();
    }

    int loads = 0;
};

TEST_F(SceneLoadTableTest, EveryLoadOfTheGameReachesTheSceneItMeans) {
    struct Case {
        const char* caller;
        std::function<void()> load;
        const char* scene;
    };
    const std::vector<Case> cases = {
        {"LoadScene(\"Intro\")", [] { MainMenuUIController::LoadScene("Intro"); }, "Intro"},
        {"LoadScene(\"game\")", [] { MainMenuUIController::LoadScene("game"); }, "game"},
        {"LoadScene(\"LevelSelector\")", [] { MainMenuUIController::LoadScene("LevelSelector"); },
         "LevelSelector"},
        {"StartGame", [] { MainMenuUIController().StartGame(); }, "game"},
        {"LevelSelection", [] { MainMenuUIController().LevelSelection(); }, "LevelSelector"},
        {"HomeButton.Home", [] { HomeButton().Home(); }, "LevelSelector"},
        {"GameController.PlayGame", [] { GameController::PlayGame(); }, "game"},
        {"background's end", [] { BgHomeView().AnimationFinishedEvent(); }, "game"},
        {"back from the themes",
         [] {
             // The flag is static and not part of the controller made on the next line, so it has
             // to be set before `BackButton` reads it.
             UILevelController::inThemeSelection = true;
             UILevelController().BackButton();
         },
         "Intro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        // Gives every case the same starting scene. Two cases lead back to the level selector
        // itself, where the name alone could not show a load, so the count is checked as well.
        Load([] { SceneManager::LoadScene(GameScenes::kLevelSelector); });
        // The load just made has counted itself; without this the case's own load would bring the
        // count to 2.
        loads = 0;
        Load(c.load);
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(SceneManager::GetActiveScene().name, c.scene);
    }
}

TEST_F(SceneLoadTableTest, ANameOutsideTheTableLoadsNothing) {
    // Several names differ from a listed one only in their capitals, so the lookup has to be
    // exact. As nothing may load, the intro from `SetUp` stays active through the whole loop.
    for (const char* name : {"Game", "intro", "levelselector", "HomeScene", ""}) {
        SCOPED_TRACE(name);
        Load([name] { MainMenuUIController::LoadScene(name); });
        EXPECT_EQ(loads, 0);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "Intro");
    }
}

TEST_F(SceneLoadTableTest, TheExitButtonOpensTheMainMenuAndHomeKeepsItsMode) {
    Load([] { SceneManager::LoadScene(GameScenes::kGame); });
    auto* exit = GameObject::Create("Exit")->AddComponent<engine::Button>();
    // No frame runs between adding this component and the click, so its handler must be attached
    // by the time `AddComponent` returns.
    exit->gameObject().AddComponent<ExitToMainMenuButton>();
    Load([exit] { exit->Click(); });
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Intro");

    Load([] { HomeButton().Home(); });
    // The mode is read after the scene has changed, so it must outlive the load that `Home` asked
    // for.
    EXPECT_EQ(Vars::mode(), "home");
}

// The main menu over a quit button, on a desktop and on a mobile device.
class MainMenuStartTest : public GameTesting::GameTest,
                          public ::testing::WithParamInterface<bool> {};

TEST_P(MainMenuStartTest, PlaysTheMenusMusicAndShowsQuitOnTheDesktopOnly) {
    const bool mobile = GetParam();
    Vars::SetIsMobile(mobile);
    auto* menu = GameObject::Create("Menu")->AddComponent<MainMenuUIController>();
    // Assigned after the menu component is added, so it is the following frame, not the adding,
    // that can show or hide the button.
    menu->quitBtn = GameObject::Create("Quit");
    Frame();
    EXPECT_EQ(menu->quitBtn->activeSelf(), !mobile);
    EXPECT_EQ(Vars::MusicID(), AudioController::kMusicHome);

    // Runs for both devices: hiding the button does not stop the method itself from asking the
    // application to quit.
    menu->QuitGame();
    EXPECT_TRUE(application->QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Devices, MainMenuStartTest, ::testing::Bool(),
                         [](const auto& device) { return device.param ? "Mobile" : "Desktop"; });

// The home background: its play state's end opens the board, and only that state's.
TEST_F(SceneLoadTableTest, TheBackgroundOpensTheBoardWhenItsPlayClipEnds) {
    GameObject* background = GameObject::Create("background");
    auto* animator = background->AddComponent<engine::Animator>();
    auto idle = std::make_shared<engine::AnimationClip>("idle", 1.0f);
    auto lift = std::make_shared<engine::AnimationClip>("lift", 0.5f);
    animator->AddState("idle", idle);
    animator->AddState(BgHomeView::kPlayState, lift);
    // A transition to itself makes the idle state loop, which gives the view clip ends that it has
    // to ignore.
    animator->AddEndTransition("idle", "idle");
    auto* view = background->AddComponent<BgHomeView>();
    Frame();
    Frame(1.5);  // the idle clip ends and starts again: nothing opens
    EXPECT_EQ(loads, 0);

    view->PlayAnimation();
    // The play clip lasts 0.5 seconds: at 0.3 it is still running, and the second step to 0.6
    // passes its end. The load is requested there, so one more frame is needed before the scene
    // changes.
    Frame(0.3);
    EXPECT_EQ(loads, 0);
    Frame(0.3);
    Frame();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "game");
}

}  // namespace
