/*
 * Presses legacy buttons with a simulated mouse and checks what each name does to the mode, the
 * scene, the sounds and the button's size. Load stores the name and layer and loads the "game"
 * scene, whose BuildGame creates the button from them and points the fixture at the new objects.
 * Press and Release push a mouse event and run a frame, in which the engine's hook lets the event
 * system find the button by raycast. Sounds are read back from the console, so Load clears it
 * before the test acts.
 */
#include "game/buttons/Buttons.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "game/GameTestSupport.h"
#include "game/controllers/GameController.h"
#include "game/controllers/audio/AudioController.h"
#include "game/model/Vars.h"
#include "game/views/BgHomeView.h"
#include "game/views/GameScreen.h"

namespace {

using engine::GameObject;

// The three scenes, "game" holding the level flow, its screen stack with the home layer
// shown, the home background, the sound controller and one legacy button of the name
// under test; the button is pressed and released through the event system on an 800 × 600
// screen whose main camera looks at it.
class LegacyButtons : public GameTesting::GameTest {
public:  // the case table's checks read the fixture
    using GameTest::application;

    void SetUp() override {
        GameTest::SetUp();
        engine::Screen::Set(800, 600, 96);
        Vars::modeArray = std::make_shared<std::vector<std::string>>();
        // The order matters, since Load asks for scene 1. The other two scenes are empty because
        // the tests look at no more than their names.
        engine::SceneManager::SetBuildList(
            {{"Intro", [] {}}, {"game", [this] { BuildGame(); }}, {"LevelSelector", [] {}}});
        // Without this hook the pushed mouse events would not reach the fixture's event system,
        // and the raycaster below is what lets it hit the button's collider.
        engine::Engine::Instance().hooks.dispatchPointerEvents = [this] { events.Process(); };
        events.AddRaycaster(std::make_shared<engine::PhysicsRaycaster>());
    }
    void TearDown() override {
        // Some tests end with the mouse button still held; the reset keeps that from reaching the
        // next test.
        engine::Input::Reset();
        Vars::modeArray.reset();
        GameTest::TearDown();
    }

    // Runs at each load of "game", also when a button reloads it, so the pointers move to the new
    // objects and the counter tells a reload from a scene that stayed.
    void BuildGame() {
        ++gameBuilds;
        GameObject* camera = GameObject::Create("Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->AddComponent<engine::Camera>()->orthographic = true;
        camera->transform().SetPosition({0, 0, -10});
        screen = GameObject::Create("Screens")->AddComponent<GameScreen>();
        screen->Camera = camera;
        // The loop goes over the addresses of the screen's fields, so each layer gets an object of
        // its own.
        for (GameObject** layer :
             {&screen->layerDebug, &screen->layerFade, &screen->layerHome, &screen->layerInfo,
              &screen->layerLose, &screen->layerPause, &screen->layerSettings,
              &screen->layerTutorial, &screen->layerWin}) {
            *layer = GameObject::Create("layer");
        }
        GameObject* home = GameObject::Create(GameController::kBackgroundName);
        auto* lift = home->AddComponent<engine::Animator>();
        lift->AddState("still", std::make_shared<engine::AnimationClip>("still", 1.0f, true));
        // The lift lasts 5 s, so it is still the current state when the test looks a few frames
        // after the press.
        lift->AddState(BgHomeView::kPlayState,
                       std::make_shared<engine::AnimationClip>("lift", 5.0f));
        background = home->AddComponent<BgHomeView>();
        GameObject::Create("Sounds")->AddComponent<AudioController>();
        GameObject::Create("GameController")->AddComponent<GameController>();
        GameObject* object = GameObject::Create(buttonName);
        object->AddComponent<engine::BoxCollider>();
        object->transform().SetLocalScale({2, 2, 2});
        button = object->AddComponent<Buttons>();
        button->LayerName = layerName;
    }

    // Loads "game" with a button named `name`, acting in `layer`.
    void Load(std::string name, std::string layer = "") {
        // The name and layer have to be set before the scene loads, because BuildGame reads them.
        buttonName = std::move(name);
        layerName = std::move(layer);
        Vars::modeArray = std::make_shared<std::vector<std::string>>();
        engine::SceneManager::LoadScene(1);
        Frame();
        Frame();
        // Drops what building the scene logged, so that later counts cover just what the test
        // does.
        console->Clear();
    }

    void Press(engine::Vector2 at = kCentre) {
        Mouse(engine::InputEvent::Type::MouseButtonDown, at);
    }
    void Release(engine::Vector2 at = kCentre) {
        Mouse(engine::InputEvent::Type::MouseButtonUp, at);
    }
    // The left button goes `type` at `at`, then a frame runs.
    void Mouse(engine::InputEvent::Type type, engine::Vector2 at) {
        engine::InputEvent event{.type = type};
        event.mouseButton = engine::MouseButton::Left;
        event.position = at;
        engine::Input::Push(event);
        Frame();
    }

    float ScaleX() const { return button->transform().localScale().x; }
    // The sounds asked for, in order: the controller has none, so each is reported missing.
    std::vector<std::string> SoundsAsked() const {
        std::vector<std::string> sounds;
        const std::string prefix = AudioController::kNotFoundPrefix;
        for (const auto& line : console->Lines()) {
            // The name is what stands between the prefix and the suffix. Lines without the prefix,
            // such as other warnings, are skipped.
            if (line.message.starts_with(prefix)) {
                sounds.push_back(line.message.substr(
                    prefix.size(),
                    line.message.find(AudioController::kNotFoundSuffix) - prefix.size()));
            }
        }
        return sounds;
    }

    // The middle of the 800 × 600 screen, where the camera sees the button at the origin. The
    // tests use (20, 20) as a point beside it.
    static constexpr engine::Vector2 kCentre{400, 300};
    engine::EventSystem events;
    std::string buttonName;
    std::string layerName;
    int gameBuilds = 0;
    GameScreen* screen = nullptr;
    BgHomeView* background = nullptr;
    Buttons* button = nullptr;
};

TEST_F(LegacyButtons, EachNameRunsItsActionOnPress) {
    struct Row {
        const char* name;
        const char* mode;   // game.mode after the press
        const char* scene;  // the active scene a frame later
        std::function<void(LegacyButtons&)> check;
    };
    // The scene's name is "game" before and after a reload, so the number of builds has to show
    // it: one from Load, one from the press.
    const auto reloaded = [](LegacyButtons& t) { EXPECT_EQ(t.gameBuilds, 2); };
    const std::vector<Row> rows{
        {"btnExitApp", "game", "game",
         [](LegacyButtons& t) { EXPECT_TRUE(t.application->QuitRequested()); }},
        {"btnGame", "game", "game",
         [](LegacyButtons& t) {
             // The first sound belongs to any press that acts, the other two to this button.
             EXPECT_EQ(t.SoundsAsked(),
                       (std::vector<std::string>{"button", "buttonGame", "screenLiftAnim"}));
             EXPECT_FALSE(t.screen->layerHome->activeSelf()) << "the home layer lifted";
             EXPECT_EQ(*Vars::modeArray, std::vector<std::string>{"game"}) << "no pop";
             EXPECT_EQ(t.background->animatorComp->currentState(), BgHomeView::kPlayState)
                 << "the background lifts away";
         }},
        {"btnHome", "home", "LevelSelector", nullptr},
        {"btnInfo", "info", "game",
         [](LegacyButtons& t) { EXPECT_TRUE(t.screen->layerInfo->activeSelf()); }},
        {"btnSettings", "settings", "game", nullptr},
        {"btnTutorial", "tutorial", "game", nullptr},
        {"btnLevelNext", "game", "LevelSelector", nullptr},  // no level after this one
        {"btnLevelPrev", "game", "LevelSelector", nullptr},
        {"btnPlay", "game", "game", reloaded},
        {"btnRestart", "game", "game",
         [reloaded](LegacyButtons& t) {
             reloaded(t);
             EXPECT_EQ(Vars::Score(), 0);
         }},
        {"btnTockRadio_SoundOff", "game", "game",
         [](LegacyButtons&) { EXPECT_TRUE(Vars::MusicDisabled()); }},
        {"btnTockRadio_SoundOn", "game", "game",
         [](LegacyButtons&) { EXPECT_FALSE(Vars::MusicDisabled()); }},
        {"btnSomethingElse", "game", "game",
         [](LegacyButtons& t) {
             // An unknown name still gives the common press sound and the shrink, but runs no
             // action.
             EXPECT_EQ(t.SoundsAsked(), std::vector<std::string>{"button"});
             EXPECT_EQ(t.gameBuilds, 1);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Reset for each row, so that the count after Load is 1 whatever the rows before it did.
        gameBuilds = 0;
        Load(row.name);
        // A score other than 0 makes the restart's reset visible.
        Vars::SetScore(40);
        // Music starts disabled just for the button that enables it, so both radio buttons have to
        // change the setting to pass.
        Vars::SetMusicDisabled(std::string(row.name) == "btnTockRadio_SoundOn");
        // The home layer has to be visible first, or its lifting by btnGame could not be seen.
        screen->ShowScreen("home", true);
        Press();
        EXPECT_EQ(Vars::mode(), row.mode);
        // The button starts at scale 2, and 2 × 0.8 = 1.6. The size is read before the next frame,
        // since the press may have the scene, and the button with it, replaced.
        EXPECT_FLOAT_EQ(ScaleX(), 1.6f) << "0.8 of its size while held";
        Frame();
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, row.scene);
        if (row.check) {
            row.check(*this);
        }
        // The row never releases the mouse, so the held button is cleared to make the next row's
        // press a new one.
        engine::Input::Reset();
    }
}

TEST_F(LegacyButtons, TheExitPopupButtonGoesBackOneScreen) {
    Load("btnExitPopup");
    // Puts "pause" on top of "game", so the press has a screen to go back from; the stack then
    // holds "game" alone.
    screen->ChangeScreen("pause", "forward");
    Press();
    EXPECT_EQ(Vars::mode(), "game");
    EXPECT_EQ(*Vars::modeArray, std::vector<std::string>{"game"});
    EXPECT_EQ(SoundsAsked(), std::vector<std::string>{"button"});
}

TEST_F(LegacyButtons, AButtonOfAnotherModeDoesNothingAndEveryReleaseRestoresTheSize) {
    Load("btnInfo", "pause");
    Press();
    EXPECT_FLOAT_EQ(ScaleX(), 2) << "not in its mode: no shrink";
    EXPECT_TRUE(SoundsAsked().empty());
    EXPECT_EQ(Vars::mode(), "game");
    // Ends the ignored press, so that the next one counts as new.
    Release();

    screen->ChangeScreen("pause", "forward");
    Press();
    EXPECT_EQ(Vars::mode(), "info") << "acts on its own screen";
    EXPECT_FLOAT_EQ(ScaleX(), 1.6f);
    // The mode is "info" by now, no longer the button's own, and the mouse is elsewhere, yet the
    // release still restores the size.
    Release({20, 20});
    EXPECT_FLOAT_EQ(ScaleX(), 2) << "released away from the button";

    Press({20, 20});
    EXPECT_FLOAT_EQ(ScaleX(), 2) << "a press beside it is not its own";
}

TEST_F(LegacyButtons, AButtonWithoutItsTargetsWarnsAndDoesTheRest) {
    Load("btnGame");
    // Removes the background at once, without waiting for a frame, so the press already finds it
    // gone.
    engine::DestroyImmediate(&background->gameObject());
    Vars::modeCode = {};
    Press();
    EXPECT_EQ(Vars::mode(), "game");
    EXPECT_EQ(SoundsAsked(), (std::vector<std::string>{"button", "buttonGame", "screenLiftAnim"}));
    // Three missing sounds, one missing stack and one missing background make 3 + 1 + 1 = 5, so no
    // missing target cuts the action short.
    EXPECT_EQ(console->Count(engine::LogLevel::Warning), 5)
        << "three sounds, the stack, the background";
}

}  // namespace
