/*
 * Draws the options pages in the real menu and board scenes, saves a picture of each, and checks
 * that the options window lies on the screen and is filled with its face colour. SetUp brings up
 * the main menu with nothing in front of it. The tests then open a page, let it settle in
 * ScreenshotOf and mostly pass the picture to ExpectWindow. Both tests run once per window shape.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameSceneDrawing.h"
#include "ScreenBoxes.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/TockIntroVideo.h"
#include "game/controllers/OptionsController.h"
#include "game/model/TutorialSteps.h"
#include "game/model/Vars.h"
#include "game/views/GameScreen.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuLook.h"

namespace {

using engine::GameObject;
using engine::SceneManager;

using SceneTesting::ScreenSize;

// Every page of the options drawn on the GPU with the game's fonts, over the main menu and
// over the paused board, in a landscape and a portrait window; each picture is kept in the
// build folder.
class OptionsLook : public SceneTesting::GameSceneDrawing,
                    public ::testing::WithParamInterface<ScreenSize> {
protected:
    int width() const override { return GetParam().width; }
    int height() const override { return GetParam().height; }

    void SetUp() override {
        GameSceneDrawing::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // rest would go on to load scenes for a skipped test.
        if (IsSkipped()) {
            return;
        }
        engine::Screen::Set(width(), height(), 96);
        Vars::SetCurrentTutorialStep(TutorialSteps::complete);
        // A load asked for at the start gets its frame before the menu is requested, so it cannot
        // replace the menu later.
        Frames(1);
        SceneManager::LoadScene(GameScenes::kIntro);
        Frames(2);
        ASSERT_EQ(SceneManager::GetActiveScene().name, GameScenes::kIntro);
        // The mascot's welcome, in front of every menu, has its moment first.
        for (int frame = 0; frame < 60 * 15 && WelcomeShows(); ++frame) {
            Frames(1);
        }
        ASSERT_FALSE(WelcomeShows());
    }

    // Also false when the object, its component or its canvas is absent, so the wait in SetUp ends
    // at once in that case.
    static bool WelcomeShows() {
        const GameObject* surface = engine::World::Instance().Find("IntroVideo");
        const TockIntroVideo* video = surface ? surface->GetComponent<TockIntroVideo>() : nullptr;
        return video && video->videoCanvas && video->videoCanvas->activeInHierarchy();
    }

    // For "audio" in the landscape window the file is options-1280x720-audio.png. The name passed
    // in has to differ between pictures of one shape, or they would share a file name.
    engine::RgbaImage ScreenshotOf(const std::string& what) {
        // Long enough for the widgets' tints to settle.
        Frames(30);
        return Screenshot("options-" + std::to_string(width()) + "x" + std::to_string(height()) +
                          "-" + what + ".png");
    }

    // Takes the first match among the objects under root, hidden ones included. A missing name
    // records a failure and gives null.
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
    // The fatal checks leave this helper alone, and the calling test goes on. Click must also
    // return true, so a button that refuses the click counts as a failure.
    static void Click(GameObject* root, const char* name) {
        GameObject* object = Under(root, name);
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->GetComponent<engine::Button>()->Click()) << name;
    }

    // The window's face colour fills the pixel a step in from its top left corner, and the
    // window lies inside the screen.
    void ExpectWindow(const engine::RgbaImage& image, const GameObject* window) {
        // Corner 0 is the bottom left and corner 2 the top right, with y growing upwards. The top
        // left is therefore made of corner 0's x and corner 2's y.
        const auto corners =
            static_cast<const engine::RectTransform&>(window->transform()).GetWorldCorners();
        EXPECT_GE(corners[0].x, 0);
        EXPECT_GE(corners[0].y, 0);
        EXPECT_LE(corners[2].x, static_cast<float>(width()));
        EXPECT_LE(corners[2].y, static_cast<float>(height()));
        // Twelve pixels in from both edges: a window whose left is 100 and top is 700 is sampled
        // at 112, 688.
        const auto pixel = engine::Testing::OffscreenGlTest::PixelAt(
            image, static_cast<int>(corners[0].x) + 12, static_cast<int>(corners[2].y) - 12);
        // Adding 0.5 before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. The
        // checks allow a difference of 2.
        const auto byte = [](float c) { return static_cast<std::uint8_t>(c * 255 + 0.5f); };
        EXPECT_NEAR(pixel[0], byte(scenes::look::kSurface.r), 2);
        EXPECT_NEAR(pixel[1], byte(scenes::look::kSurface.g), 2);
        EXPECT_NEAR(pixel[2], byte(scenes::look::kSurface.b), 2);
    }
};

TEST_P(OptionsLook, EveryPageOverTheMainMenu) {
    GameObject* page = engine::World::Instance().Find("OptionsPage");
    ASSERT_NE(page, nullptr);
    OptionsController::ShowOptions();
    GameObject* window = Under(page, "DesktopOptions");
    ExpectWindow(ScreenshotOf("audio"), window);
    Click(window, "GraphicsTab");
    ExpectWindow(ScreenshotOf("graphics"), window);
    // The open list gets a picture but no window check. It is hidden again before the next tab, so
    // that it does not cover the later pages.
    Under(window, "DisplayMode")->GetComponent<engine::Dropdown>()->Show();
    ScreenshotOf("graphics-list");
    Under(window, "DisplayMode")->GetComponent<engine::Dropdown>()->Hide();
    Click(window, "LanguageTab");
    ExpectWindow(ScreenshotOf("language"), window);
    Click(window, "ControlsTab");
    ExpectWindow(ScreenshotOf("controls"), window);
    Click(window, "CodesButton");
    auto* field = Under(window, "CodeField")->GetComponent<engine::InputField>();
    ExpectWindow(ScreenshotOf("codes"), window);
    // Filled and focused for the picture alone. The code is not submitted, so no level loads.
    field->SetText("moonshot");
    field->ActivateInputField();
    ExpectWindow(ScreenshotOf("codes-typed"), window);
}

TEST_P(OptionsLook, TheSettingsScreenOverThePausedBoard) {
    SceneManager::LoadScene(GameScenes::kGame);
    Frames(2);
    // The screen changes below go through modeCode, so the board must have set it by now.
    ASSERT_TRUE(Vars::modeCode);
    Frames(60);
    Vars::modeCode->ChangeScreen(GameScreen::kPause, GameScreen::kForward);
    ScreenshotOf("pause");
    Vars::modeCode->ChangeScreen(GameScreen::kSettings, GameScreen::kForward);
    // On the board the window is called Options and sits under layerSettings, not under the menu's
    // OptionsPage.
    ExpectWindow(ScreenshotOf("settings"), Under(Vars::modeCode->layerSettings, "Options"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, OptionsLook,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{720, 1280}),
                         [](const auto& shape) {
                             // Gives names ending in 1280x720 and 720x1280. GoogleTest accepts
                             // just letters, digits and underscores here, so the x is a valid
                             // separator.
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

}  // namespace
