/*
 * Plays through the options in the shipped scenes by pressing their buttons, and checks the
 * outcome in Vars, in the active scene and in which windows show. Tests start from the main menu
 * that SetUp opens, and helpers find objects by name below a given root, hidden ones included. A
 * test that restarts the game or enters a level has to call OpenMainMenu again before it can use
 * the menu's options.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameScenePlay.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "game/controllers/OptionsController.h"
#include "game/model/TutorialSteps.h"
#include "game/model/Vars.h"
#include "game/views/GameScreen.h"
#include "game/views/options/CodeInputView.h"
#include "scenes/GameScenes.h"

namespace {

using engine::GameObject;
using engine::SceneManager;

// The options of the shipped scenes, for a returning player who starts at the main menu.
class OptionsPlay : public SceneTesting::GameScenePlay {
protected:
    void SetUp() override {
        GameScenePlay::SetUp();
        OpenMainMenu();
    }

    void OpenMainMenu() {
        // Set before any frame runs, so the player counts as a returning one when the scenes
        // start.
        Vars::SetCurrentTutorialStep(TutorialSteps::complete);
        // A load asked for at the start (a new player's first level) happens first.
        Frame();
        SceneManager::LoadScene(GameScenes::kIntro);
        Frame();
        ASSERT_EQ(SceneManager::GetActiveScene().name, GameScenes::kIntro);
        Frame();
    }

    static GameObject* Find(const char* name) { return engine::World::Instance().Find(name); }
    // The fatal checks leave this helper alone and the test goes on, so a failed press may be
    // followed by further failures.
    static void Press(const char* name) {
        engine::Button* button = ButtonNamed(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->Click()) << name;
    }
    // The object of that name under `root`, shown or not.
    static GameObject* Under(const GameObject* root, const char* name) {
        EXPECT_NE(root, nullptr);
        for (engine::Transform* child : root->GetComponentsInChildren<engine::Transform>(true)) {
            if (child->gameObject().name() == name) {
                return &child->gameObject();
            }
        }
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    // The options window over the main menu, or the desktop window's object of that name.
    static GameObject* Window(const char* name = "DesktopOptions") {
        // DesktopOptions and MobileOptions both sit under OptionsPage, shown or not, so a test can
        // ask for the one that must stay hidden.
        return Under(Find("OptionsPage"), name);
    }
    // Searches below the desktop window alone, so an object of the same name elsewhere in the
    // scene is not picked up.
    static GameObject* InWindow(const char* name) { return Under(Window(), name); }
    static void PressInWindow(const char* name) {
        GameObject* object = InWindow(name);
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->GetComponent<engine::Button>()->Click()) << name;
    }
};

TEST_F(OptionsPlay, TheMainMenusOptionsOpenOverItAndClose) {
    // Kept from before the options open, since they hide the panel and the test needs it again
    // after they close.
    GameObject* menu = Find(GameScenes::kMainMenuPanel);
    Press("OptionsButton");
    Frame();
    EXPECT_TRUE(Vars::IsOptionsOpen());
    EXPECT_TRUE(Window()->activeInHierarchy());
    EXPECT_FALSE(Window("MobileOptions")->activeSelf());
    EXPECT_FALSE(menu->activeSelf());
    PressInWindow("CloseButton");
    Frame();
    EXPECT_FALSE(Vars::IsOptionsOpen());
    EXPECT_FALSE(Window()->activeSelf());
    EXPECT_TRUE(menu->activeSelf());
}

TEST_F(OptionsPlay, TheSwitchesStayAcrossARestartAndBothVolumesStartFull) {
    OptionsController::ShowOptions();
    Frame();
    // Each row's switch shows "On" until it is pressed.
    for (const char* row : {"MusicRow", "EffectsRow", "HapticsRow"}) {
        // On and Off are separate objects in a row. Pressing On disables the setting and brings up
        // Off in its place.
        GameObject* on = Under(InWindow(row), "On");
        ASSERT_NE(on, nullptr) << row;
        ASSERT_TRUE(on->activeInHierarchy()) << row;
        ASSERT_TRUE(on->GetComponent<engine::Button>()->Click()) << row;
        Frame();
        EXPECT_TRUE(Under(InWindow(row), "Off")->activeSelf()) << row;
    }
    // The slider runs to 100 and the stored volume to 1, so 40 becomes 0.4 and 30 becomes 0.3.
    // Both are moved while their switches are off, which shows that a volume changes independently
    // of its switch.
    InWindow("MusicRow")->GetComponentInChildren<engine::Slider>()->SetValue(40);
    InWindow("EffectsRow")->GetComponentInChildren<engine::Slider>()->SetValue(30);
    ASSERT_FLOAT_EQ(Vars::MusicVolume(), 0.4f);
    ASSERT_FLOAT_EQ(Vars::SfxVolume(), 0.3f);
    ASSERT_TRUE(Vars::MusicDisabled() && Vars::SfxDisabled() && Vars::HapticsDisabled());

    // From here on the two kinds of setting differ: the three switches are still off after the
    // restart, while the volumes are back at 1. Setting them to 0.4 and 0.3 first is what makes
    // that visible.
    RestartGame();
    OpenMainMenu();
    EXPECT_TRUE(Vars::MusicDisabled());
    EXPECT_TRUE(Vars::SfxDisabled());
    EXPECT_TRUE(Vars::HapticsDisabled());
    EXPECT_EQ(Vars::MusicVolume(), 1.0f);
    EXPECT_EQ(Vars::SfxVolume(), 1.0f);
    OptionsController::ShowOptions();
    Frame();
    EXPECT_EQ(InWindow("MusicRow")->GetComponentInChildren<engine::Slider>()->value(), 100);
    for (const char* row : {"MusicRow", "EffectsRow", "HapticsRow"}) {
        EXPECT_TRUE(Under(InWindow(row), "Off")->activeSelf()) << row;
    }
}

TEST_F(OptionsPlay, ALevelCodeOpensItsLevelOnceTheGoodFeedbackHasPlayed) {
    struct Case {
        const char* code;
        int level;  // 0: refused
    };
    // Blank and unknown codes are refused. Case and surrounding spaces do not count, so " PeEp "
    // opens level 2 and "MOONSHOT  " level 25.
    const std::vector<Case> cases = {
        {"", 0}, {"   ", 0}, {"nosuchcode", 0}, {" PeEp ", 2}, {"MOONSHOT  ", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.code + '"');
        // An accepted code leaves the game scene active, so the next case has to return to the
        // menu. After a refused one the menu is still loaded.
        if (SceneManager::GetActiveScene().name != "Intro") {
            OpenMainMenu();
        }
        OptionsController::ShowOptions();
        PressInWindow("CodesButton");
        Frame();
        auto* field = InWindow("CodeField")->GetComponent<engine::InputField>();
        auto* view = field->gameObject().GetComponent<CodeInputView>();
        ASSERT_TRUE(field->gameObject().activeInHierarchy());
        // Feedback from the previous refused code may still be playing. Waiting it out makes the
        // IsPlaying checks after the click speak for this case alone.
        ASSERT_TRUE(RunUntil(
            [view] { return !view->badCode->IsPlaying() && !view->goodCode->IsPlaying(); }));
        field->SetText(c.code);
        // None of the codes opens level 1, so an unchanged 1 means refused and any other value
        // comes from the code.
        Vars::Level = 1;
        // The submit button judges the field's text, as confirming the field does.
        ASSERT_TRUE(view->submitButton->Click());
        EXPECT_EQ(view->badCode->IsPlaying(), c.level == 0);
        EXPECT_EQ(view->goodCode->IsPlaying(), c.level != 0);
        if (c.level == 0) {
            // Gives a load asked for by mistake a few frames to happen before the scene is
            // checked.
            for (int i = 0; i < 3; ++i) {
                Frame();
            }
            EXPECT_EQ(SceneManager::GetActiveScene().name, "Intro");
            EXPECT_TRUE(Vars::IsOptionsOpen());
            EXPECT_EQ(field->text(), c.code) << "the field keeps the text";
            EXPECT_EQ(Vars::Level, 1);
            continue;
        }
        // The level loads in the frame after the first one that ends with the feedback over.
        int frames = 0;
        bool stoppedBefore = false;
        // Before each frame this notes whether the feedback was already over, so after the loop
        // stoppedBefore tells how things stood just before the scene changed. The scene name is
        // tested first, because view belongs to the menu scene and must not be read once that is
        // gone. The limit of 100 frames keeps a load that never comes from looping forever.
        while (SceneManager::GetActiveScene().name == "Intro" && frames < 100) {
            stoppedBefore = !view->goodCode->IsPlaying();
            Frame(1.0 / 60.0);
            ++frames;
        }
        EXPECT_EQ(SceneManager::GetActiveScene().name, "game");
        // A count of 1 would mean that the level loaded in the very first frame after the click.
        EXPECT_GT(frames, 1) << "the feedback plays first";
        EXPECT_TRUE(stoppedBefore);
        EXPECT_EQ(Vars::Level, c.level);
        EXPECT_FALSE(Vars::IsOptionsOpen());
    }
}

TEST_F(OptionsPlay, ThePauseScreensOptionsStepBackToIt) {
    SceneManager::LoadScene(GameScenes::kGame);
    // Waits for both conditions, since the screen is used through modeCode straight afterwards.
    ASSERT_TRUE(RunUntil(
        [] { return SceneManager::GetActiveScene().name == GameScenes::kGame && Vars::modeCode; }));
    Frame();
    GameScreen* screen = Vars::modeCode.get();
    screen->ChangeScreen(GameScreen::kPause, GameScreen::kForward);
    Frame();
    Press("OptionsButton");
    Frame();
    EXPECT_EQ(Vars::mode(), GameScreen::kSettings);
    EXPECT_TRUE(screen->layerSettings->activeSelf());
    // Searched under the settings layer, so that the button pressed is the one belonging to the
    // screen being left.
    GameObject* back = Under(screen->layerSettings, "BackButton");
    ASSERT_NE(back, nullptr);
    back->GetComponent<engine::Button>()->Click();
    Frame();
    // Back leads one step, to the pause screen, and does not resume the board.
    EXPECT_EQ(Vars::mode(), GameScreen::kPause);
    EXPECT_FALSE(screen->layerSettings->activeSelf());
    EXPECT_TRUE(screen->layerPause->activeSelf());
}

}  // namespace
