/*
 * Opens the game's scenes at several window sizes and measures the rectangles of their texts and
 * buttons. `Open` waits for a scene, `Press` clicks on to a further screen, and `Check` walks the
 * texts and buttons below a given object. The order matters: font, window size and layout hook are
 * in place before a scene opens, and a frame runs before anything is measured so that the
 * rectangles are current. One test sets a safe area instead and checks that two panels stay inside
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "GameScenePlay.h"
#include "ScreenBoxes.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/platform/SdlTtfFont.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controllers/GameController.h"
#include "game/model/TutorialSteps.h"

namespace {

using engine::GameObject;
using SceneTesting::GameScenePlay;

// No text is drawn smaller than this, on any of the windows.
constexpr float kSmallestPixels = 16;

struct Resolution {
    int width;
    int height;
};

using SceneTesting::Box;
using SceneTesting::ScreenBox;

// Every screen of the menus laid out for a window of the test's size, in the game with its
// real scenes, content and font: each text fits its rectangle and is big enough to read, none
// overlaps another and every text and button lies inside the window.
class ScreenLayout : public GameScenePlay, public ::testing::WithParamInterface<Resolution> {
protected:
    void SetUp() override {
        GameScenePlay::SetUp();
        std::string error;
        auto font = engine::SdlTtfFont::Open(engine::SdlTtfFont::kDefaultPath, error);
        // A fatal failure in `SetUp` keeps the test body from running, so no screen is measured
        // without its font.
        ASSERT_TRUE(font) << error;
        engine::Text::InstallFont(std::move(font));
        engine::Screen::Set(GetParam().width, GetParam().height, 96);
        // The frames run by `Open` and `Check` reach the canvases through this hook; that is why
        // running a frame is enough to bring the rectangles up to date.
        engine::Engine::Instance().hooks.layout = [] { engine::Canvas::LayoutAll(); };
        // A returning player: the main menu stays.
        Vars::SetCurrentTutorialStep(TutorialSteps::complete);
    }
    void TearDown() override {
        // The font is installed statically and would outlast this test, so it is taken out again
        // before the game is torn down.
        engine::Text::InstallFont(nullptr);
        GameScenePlay::TearDown();
    }

    void Open(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        ASSERT_TRUE(
            RunUntil([scene] { return engine::SceneManager::GetActiveScene().name == scene; }));
        Frame();
    }

    // Checks the texts and buttons shown under `screen`, named `name` in the failures.
    void Check(const std::string& name, const GameObject* screen) {
        ASSERT_NE(screen, nullptr) << name;
        Frame();
        SCOPED_TRACE(name);
        const Box window{0, 0, static_cast<float>(GetParam().width),
                         static_cast<float>(GetParam().height)};
        std::vector<std::pair<std::string, Box>> texts;
        for (engine::Text* text : screen->GetComponentsInChildren<engine::Text>()) {
            // An empty text draws nothing, so it can be neither cut off nor in another's way.
            if (text->text().empty()) {
                continue;
            }
            const auto& rect = static_cast<const engine::RectTransform&>(text->transform());
            // Both sizes are in the canvas's own units, not in screen pixels like the boxes below;
            // the half unit added to each comparison allows for rounding.
            const engine::Vector2 room{rect.rect().width, rect.rect().height};
            const engine::Vector2 needed = text->preferredSize();
            // A wrapped text asks for its lines' height at the rectangle's width.
            if (!text->wrap) {
                EXPECT_LE(needed.x, room.x + 0.5f) << '"' << text->text() << "\" is cut off";
            }
            EXPECT_LE(needed.y, room.y + 0.5f) << '"' << text->text() << "\" is cut off";
            // The canvas scale turns a font size into pixels: size 24 at a scale of 0.75 is 18 and
            // passes, at 0.5 it is 12 and fails the limit of 16.
            const float scale =
                text->gameObject().GetComponentInParent<engine::Canvas>()->scaleFactor;
            EXPECT_GE(static_cast<float>(text->fontSize) * scale, kSmallestPixels)
                << '"' << text->text() << "\" is too small to read";
            const Box box = ScreenBox(rect);
            Inside(window, box, text->text());
            // Compares only with the texts placed earlier, and this one is added afterwards, so
            // each pair is tested once and no text meets itself.
            for (const auto& [other, placed] : texts) {
                EXPECT_FALSE(box.Overlaps(placed))
                    << '"' << text->text() << "\" overlaps \"" << other << '"';
            }
            texts.emplace_back(text->text(), box);
        }
        // Without this, a screen whose texts were not found at all would pass every check above.
        EXPECT_FALSE(texts.empty());
        for (engine::Button* button : screen->GetComponentsInChildren<engine::Button>()) {
            Inside(window,
                   ScreenBox(static_cast<const engine::RectTransform&>(button->transform())),
                   button->gameObject().name());
        }
    }

    // The enclosing box comes first, and it need not be the window: the notch test passes its safe
    // area. The slack of `Box` applies, so in a window 1280 wide a right edge at 1280.5 still
    // passes.
    static void Inside(const Box& window, const Box& box, const std::string& what) {
        EXPECT_TRUE(box.Inside(window)) << what << " reaches outside the window";
    }

    static GameObject* Find(const char* name) { return engine::World::Instance().Find(name); }
    static void Press(const char* name) {
        ASSERT_NE(Find(name), nullptr) << name;
        Find(name)->GetComponent<engine::Button>()->Click();
    }
};

TEST_P(ScreenLayout, EveryMenuScreenFitsTheWindow) {
    Open(GameScenes::kIntro);
    Check("main menu", Find("MenuCanvas"));

    Open(GameScenes::kLevelSelector);
    Check("themes", Find("SelectorCanvas"));
    // The selector is walked as a player would: the theme card leads to the levels and the level
    // cell to the preview, so each check depends on the press before it.
    Press("ThemeCard");
    Check("levels", Find("SelectorCanvas"));
    Press("LevelCell");
    Check("preview", Find(GameScenes::kLevelPreviewPanel));
}

TEST_P(ScreenLayout, EveryScreenOfTheGameFitsTheWindow) {
    Open(GameScenes::kGame);
    // An active scene is not enough here; the test also waits for the board, and only then reads
    // the screen and its layers.
    ASSERT_TRUE(RunUntil([] { return Vars::Board() != nullptr; }));
    GameScreen* screen = Vars::modeCode.get();
    ASSERT_NE(screen, nullptr);
    const struct {
        const char* mode;
        GameObject* layer;
    } layers[] = {
        {GameScreen::kPause, screen->layerPause}, {GameScreen::kWin, screen->layerWin},
        {GameScreen::kLose, screen->layerLose},   {GameScreen::kInfo, screen->layerInfo},
        {GameScreen::kDebug, screen->layerDebug}, {GameScreen::kHome, screen->layerHome},
    };
    for (const auto& [mode, layer] : layers) {
        // Shows the layer directly, without the mode change that leads to it in play. It must be
        // active while `Check` runs its frame, and it is hidden again so that the layers are shown
        // one at a time.
        layer->SetActive(true);
        Check(mode, layer);
        layer->SetActive(false);
    }
}

TEST_P(ScreenLayout, EveryOptionsPageFitsTheWindow) {
    Open(GameScenes::kIntro);
    Press("OptionsButton");
    Frame();
    GameObject* window = Find("DesktopOptions");
    ASSERT_NE(window, nullptr);
    // Searches below the options window only, whereas `Find` looks through the world. If the name
    // is missing it returns null, which `Check` reports as a failure.
    const auto panel = [window](const char* name) {
        for (auto* child : window->GetComponentsInChildren<engine::Transform>()) {
            if (child->gameObject().name() == name) {
                return &child->gameObject();
            }
        }
        // The cast gives both returns the same type, which a lambda without a declared return type
        // requires.
        return static_cast<GameObject*>(nullptr);
    };
    // Measured before any tab is pressed, as the page the window opens with.
    Check("audio", window);
    for (const auto& [tab, name] :
         {std::pair{"GraphicsTab", "graphics"}, std::pair{"LanguageTab", "language"},
          std::pair{"ControlsTab", "controls"}}) {
        Press(tab);
        Check(name, window);
    }
    Press("CodesButton");
    Frame();
    Check("codes", panel("CodesPage"));

    Open(GameScenes::kGame);
    // Both are awaited because the next line already goes through `modeCode`.
    ASSERT_TRUE(RunUntil([] { return Vars::modeCode && Vars::Board() != nullptr; }));
    Vars::modeCode->ChangeScreen(GameScreen::kPause, GameScreen::kForward);
    Press("OptionsButton");
    Check("settings", Vars::modeCode->layerSettings);
}

TEST_P(ScreenLayout, TheMainMenuAndTheHeadsUpCardKeepClearOfANotch) {
    // A notch along the short side where it sits on a phone held that way, and rounded
    // corners' worth off the opposite edge.
    const auto width = static_cast<float>(GetParam().width);
    const auto height = static_cast<float>(GetParam().height);
    const bool portrait = height > width;
    // Leaves out 80 pixels at the notch and 40 at the opposite edge. For 720x1280 the area runs
    // from 40 to 1200 in height, measured from the bottom; for 1280x720 it runs from 80 to 1240 in
    // width.
    const engine::Rect safe = portrait ? engine::Rect{0, 40, width, height - 120}
                                       : engine::Rect{80, 0, width - 120, height};
    const Box safeBox{safe.x, safe.y, safe.x + safe.width, safe.y + safe.height};
    const auto shownInside = [&safeBox](const GameObject* root) {
        ASSERT_NE(root, nullptr);
        for (const engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
            Inside(safeBox,
                   ScreenBox(static_cast<const engine::RectTransform&>(button->transform())),
                   button->gameObject().name());
        }
        // Empty texts are measured here too, unlike in `Check`, so a failure names the object
        // rather than the text.
        for (const engine::Text* text : root->GetComponentsInChildren<engine::Text>()) {
            Inside(safeBox, ScreenBox(static_cast<const engine::RectTransform&>(text->transform())),
                   text->gameObject().name());
        }
    };

    Open(GameScenes::kIntro);
    // The area is set while the scene is already open, so the panel has to follow the change
    // within the next frame.
    engine::Screen::SetSafeArea(safe);
    Frame();
    shownInside(Find(GameScenes::kMainMenuPanel));

    Open(GameScenes::kGame);
    ASSERT_TRUE(RunUntil([] { return Vars::Board() != nullptr; }));
    engine::Screen::SetSafeArea(safe);
    Frame();
    shownInside(Find("LevelCard"));
    // The board's camera keeps the whole window.
    EXPECT_EQ(engine::Camera::main()->pixelRect(),
              (engine::PixelRect{0, 0, GetParam().width, GetParam().height}));
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout,
                         ::testing::Values(Resolution{1280, 720}, Resolution{1920, 1080},
                                           Resolution{720, 1280}),
                         [](const auto& window) {
                             // The sides are joined by a letter because a test's name may not hold
                             // spaces or punctuation: 720 by 1280 becomes `720x1280`.
                             return std::to_string(window.param.width) + "x" +
                                    std::to_string(window.param.height);
                         });

}  // namespace
