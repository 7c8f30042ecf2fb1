/*
 * Moves a GameScreen between modes by ChangeScreen and the Escape key, then checks the stack, the
 * current mode and the layers that are on. The stack is Vars::modeArray with the newest mode in
 * front, and Vars::mode() follows that front entry. The direction "forward" puts a mode on the
 * stack; the other directions used here take the front one off, whatever mode is named. SetUp
 * gives each test a new stack, runs a frame and enters "game", so every test starts one mode deep.
 */
#include "game/views/GameScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/GameTestSupport.h"
#include "game/controllers/UIGameController.h"
#include "game/model/Vars.h"

namespace {

using engine::GameObject;

// The game scene's screen over nine named layers and a camera at (3, 4, -10), with the
// stack holding "game" as it does once a level has started.
class GameScreenTest : public GameTesting::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Has to be set before the screen is built and the first frame runs, because the win
        // layer's place and size depend on it.
        Vars::SetIsMobile(mobile);
        Vars::modeArray = std::make_shared<std::vector<std::string>>();
        engine::World& world = engine::World::Instance();
        world.BeginConstruction();
        GameObject* camera = GameObject::Create("Camera");
        camera->transform().SetPosition({3, 4, -10});
        screen = GameObject::Create("Screen")->AddComponent<GameScreen>();
        screen->Camera = camera;
        // Layers and `names` are matched by index, so this list and the one below must keep the
        // same order.
        for (GameObject** layer :
             {&screen->layerDebug, &screen->layerFade, &screen->layerHome, &screen->layerInfo,
              &screen->layerLose, &screen->layerPause, &screen->layerSettings,
              &screen->layerTutorial, &screen->layerWin}) {
            *layer = GameObject::Create("layer");
            layers.push_back(*layer);
        }
        names = {"debug", "fade", "home", "info", "lose", "pause", "settings", "tutorial", "win"};
        wheel = GameObject::Create("wheel");
        GameObject::Create("Ui")->AddComponent<UIGameController>()->colorWheel = wheel;
        world.EndConstruction();
        // The first frame runs before the first change of mode, so the screen is already up when
        // "game" is entered.
        engine::Engine::Instance().Frame();
        screen->ChangeScreen("game", "forward");
    }
    void TearDown() override {
        // The stack is a global that outlives the test, so it is dropped here.
        Vars::modeArray.reset();
        GameTest::TearDown();
    }

    // Returns a set, so expectations do not depend on the order of the layers.
    std::set<std::string> ActiveLayers() const {
        std::set<std::string> active;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (layers[i]->activeSelf()) {
                active.insert(names[i]);
            }
        }
        return active;
    }

    bool mobile = false;
    GameScreen* screen = nullptr;
    std::vector<GameObject*> layers;
    std::vector<std::string> names;
    GameObject* wheel = nullptr;
};

TEST_F(GameScreenTest, RegistersItselfAndStartsWithEveryLayerOff) {
    EXPECT_EQ(Vars::modeCode, screen);
    EXPECT_EQ(ActiveLayers(), std::set<std::string>{});
    EXPECT_EQ(*Vars::modeArray, std::vector<std::string>{"game"});
    EXPECT_EQ(Vars::mode(), "game");
    // Six overlays come in front of the camera, unturned; the shade, home and pause stay as
    // placed.
    for (GameObject* moved : {screen->layerDebug, screen->layerInfo, screen->layerLose,
                              screen->layerSettings, screen->layerTutorial, screen->layerWin}) {
        EXPECT_EQ(moved->transform().position(), (engine::Vector3{3, 4, 0}));
        EXPECT_EQ(moved->transform().eulerAngles(), (engine::Vector3{0, 0, 0}));
    }
    for (GameObject* kept : {screen->layerFade, screen->layerHome, screen->layerPause}) {
        EXPECT_EQ(kept->transform().position(), (engine::Vector3{0, 0, 0}));
    }
}

struct Move {
    std::string mode;
    std::string direction;
    std::vector<std::string> stack;  // top first
    // Layers on after the move, which can include some that belong to modes already left.
    std::set<std::string> active;
};

struct StackCase {
    const char* name;
    std::vector<Move> moves;
};

// Each case runs as a test of its own with a fresh screen, starting from the stack "game".
class GameScreenStack : public GameScreenTest, public testing::WithParamInterface<StackCase> {};

// Moves are applied in turn to one screen and checked after each, so a wrong step is reported
// where it happens and not at the end.
TEST_P(GameScreenStack, MovesChangeTheStackTheModeAndTheLayers) {
    for (const Move& move : GetParam().moves) {
        SCOPED_TRACE(move.mode + " " + move.direction);
        screen->ChangeScreen(move.mode, move.direction);
        EXPECT_EQ(*Vars::modeArray, move.stack);
        EXPECT_EQ(Vars::mode(), move.stack.front());
        EXPECT_EQ(ActiveLayers(), move.active);
    }
}

// The shade comes on with pause, settings, debug, tutorial, info and lose, but not with win or
// home alone. A mode can be stacked twice: after two steps into settings, one step back still
// shows it and the second clears it. Lose stays on after it is left, and the shade with it. The
// last case steps back from a stack of one, which keeps its entry. The case names become test
// names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Moves, GameScreenStack,
    testing::Values(
        StackCase{"PauseAndResume",
                  {{"pause", "forward", {"pause", "game"}, {"pause", "fade"}},
                   {"pause", "", {"game"}, {}}}},
        StackCase{"SettingsTwice",
                  {{"settings", "forward", {"settings", "game"}, {"settings", "fade"}},
                   {"settings", "forward", {"settings", "settings", "game"}, {"settings", "fade"}},
                   {"whatever", "back", {"settings", "game"}, {"settings", "fade"}},
                   {"settings", "", {"game"}, {}}}},
        StackCase{"WinAndLoseStayOnWhenLeft",
                  {{"win", "forward", {"win", "game"}, {"win"}},
                   {"lose", "forward", {"lose", "win", "game"}, {"win", "lose", "fade"}},
                   {"", "", {"win", "game"}, {"win", "lose", "fade"}}}},
        StackCase{
            "DebugAndTutorialComeWithTheShade",
            {{"debug", "forward", {"debug", "game"}, {"debug", "fade"}},
             {"tutorial", "forward", {"tutorial", "debug", "game"}, {"debug", "tutorial", "fade"}},
             {"", "", {"debug", "game"}, {"debug", "fade"}},
             {"", "", {"game"}, {}}}},
        StackCase{"HomeHasNoShade",
                  {{"home", "forward", {"home", "game"}, {"home"}},
                   {"info", "forward", {"info", "home", "game"}, {"home", "info", "fade"}},
                   {"", "", {"home", "game"}, {"home"}}}},
        StackCase{"ABackStepWithNothingBelowChangesNothing", {{"", "", {"game"}, {}}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GameScreenTest, EscapePausesAnywhereButOnThePauseScreen) {
    engine::Engine& engine = engine::Engine::Instance();
    // Starting on the win screen shows that Escape pauses from there too, and gives the later step
    // back somewhere to return to.
    screen->ChangeScreen("win", "forward");
    engine::Input::Push(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
    engine.Frame();
    EXPECT_EQ(*Vars::modeArray, (std::vector<std::string>{"pause", "win", "game"}));

    // Held down, the key does not count again.
    engine.Frame();
    EXPECT_EQ(Vars::mode(), "pause");

    // Release and press arrive in the same frame and still count as a new press, which on the
    // pause screen goes back one step.
    engine::Input::Push(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
    engine::Input::Push(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
    engine.Frame();
    EXPECT_EQ(*Vars::modeArray, (std::vector<std::string>{"win", "game"}));
    EXPECT_EQ(Vars::mode(), "win");
}

// Pausing over the win screen brings the wheel back although "win" is still in the stack, so the
// current mode decides and not the modes below it.
TEST_F(GameScreenTest, TheColourWheelHidesOnTheWinScreenOnly) {
    EXPECT_TRUE(wheel->activeSelf());
    screen->ChangeScreen("win", "forward");
    EXPECT_FALSE(wheel->activeSelf());
    screen->ChangeScreen("pause", "forward");
    EXPECT_TRUE(wheel->activeSelf());
}

TEST_F(GameScreenTest, PrintsTheStackTopFirst) {
    screen->ChangeScreen("pause", "forward");
    // Drops anything logged by the changes of screen, so that only the printout is compared.
    console->Clear();
    screen->PrintModeArray();
    std::vector<std::string> lines;
    for (const auto& line : console->Lines()) {
        lines.push_back(line.message);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"< ///////// modeArray", "count 2", "[0] pause",
                                               "[1] game", "///////// modeArray >"}));
}

class GameScreenMobileTest : public GameScreenTest {
protected:
    // The constructor runs before SetUp, which reads the flag; setting it in a test's body would
    // come too late.
    GameScreenMobileTest() { mobile = true; }
};

TEST_F(GameScreenMobileTest, TheWinScreenShowsAtHalfSizeBelowTheCamerasCentre) {
    // The camera is at y = 4, so the layer lies 1.5 units lower, at the same x. The lose layer
    // keeps its full size, which shows that the scaling is for the win screen.
    EXPECT_EQ(screen->layerWin->transform().position(), (engine::Vector3{3, 2.5f, 0}));
    EXPECT_EQ(screen->layerWin->transform().localScale, (engine::Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(screen->layerLose->transform().localScale, (engine::Vector3{1, 1, 1}));
}

}  // namespace
