/*
 * Plays the game scene as a new player and checks its texts, tutorial hints and screen effects in
 * each window shape. Layout is judged from measured text sizes and screen boxes, and what was
 * really drawn from pixels of the pictures. The first test steps the tutorial forward and compares
 * pictures of the same board with one another, so its steps have to run in this order. The second
 * opens the tutorial screen and returns through its button.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameSceneDrawing.h"
#include "ScreenBoxes.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/Vars.h"
#include "game/tutorial/ShowTutorialStepVB.h"
#include "game/views/GameScreen.h"
#include "scenes/GameScenes.h"

namespace {

using engine::GameObject;

using SceneTesting::Box;
using SceneTesting::BoxOf;
using SceneTesting::ScreenSize;

// The heads-up texts and the tutorial's views of the game scene as a new player first sees
// them, drawn on the GPU with the game's fonts into a hidden window of each shape.
class GameHudLook : public SceneTesting::GameSceneDrawing,
                    public ::testing::WithParamInterface<ScreenSize> {
protected:
    int width() const override { return GetParam().width; }
    int height() const override { return GetParam().height; }

    // Gives names such as "hud-1280x720-select-colour.png", one file for each shape and moment.
    engine::RgbaImage ScreenshotOf(const std::string& what) {
        return Screenshot("hud-" + std::to_string(width()) + "x" + std::to_string(height()) + "-" +
                          what + ".png");
    }

    // The texts drawn on the canvas named `canvasName`.
    static std::vector<engine::Text*> TextsOn(const char* canvasName) {
        GameObject* canvas = engine::World::Instance().Find(canvasName);
        EXPECT_NE(canvas, nullptr) << canvasName;
        // Texts are kept whether or not they are active, so callers that want just the visible
        // ones test activeInHierarchy themselves. A missing canvas records a failure and gives an
        // empty list, and the test goes on.
        std::vector<engine::Text*> shown;
        if (canvas) {
            for (engine::Text* text : canvas->GetComponentsInChildren<engine::Text>()) {
                if (!text->text().empty()) {
                    shown.push_back(text);
                }
            }
        }
        return shown;
    }

    // Every text is readable (16 pixels to the em at least on a 1280 × 720 screen), fits its
    // rectangle (its measured size, wrapped where it wraps), lies inside the window and covers no
    // other.
    void ExpectReadable(const std::vector<engine::Text*>& texts) {
        std::vector<Box> boxes;
        for (engine::Text* text : texts) {
            SCOPED_TRACE(text->gameObject().name() + ": " + text->text());
            const float scale =
                text->gameObject().GetComponentInParent<engine::Canvas>()->scaleFactor;
            // The pixel minimum is asked of the landscape shape alone; in the portrait window the
            // texts only have to fit and stay apart.
            if (width() == 1280 && height() == 720) {
                EXPECT_GE(static_cast<float>(text->fontSize) * scale, 16.0f);
            }
            const engine::Vector2 needed = text->preferredSize();
            // The cast is unchecked and holds because a text on a canvas has a RectTransform. Its
            // rectangle is in canvas units like the measured size, unlike the box below, which is
            // in window pixels.
            const engine::Rect rect =
                static_cast<const engine::RectTransform&>(text->transform()).rect();
            const engine::Vector2 room{rect.width, rect.height};
            if (!text->wrap) {  // a wrapped text's lines keep to its width
                EXPECT_LE(needed.x, room.x + 0.5f) << "too wide";
            }
            EXPECT_LE(needed.y, room.y + 0.5f) << "too tall";
            const Box box = BoxOf(*text);
            EXPECT_GE(box.left, 0);
            EXPECT_GE(box.bottom, 0);
            EXPECT_LE(box.right, static_cast<float>(width()));
            EXPECT_LE(box.top, static_cast<float>(height()));
            // Compared with the earlier boxes only, which still covers each pair once: four texts
            // make six pairs, six texts fifteen.
            for (const Box& other : boxes) {
                EXPECT_FALSE(box.Overlaps(other)) << "covers another text";
            }
            boxes.push_back(box);
        }
    }

    // How many pixels inside the text's rectangle are much brighter than the slate behind.
    static int InkPixels(const engine::RgbaImage& image, const engine::Text& text) {
        // The box's edges are cut to whole pixels, with left and bottom included and right and top
        // left out. It has to lie inside the picture, since each of its pixels is read.
        const Box box = BoxOf(text);
        int ink = 0;
        for (int y = static_cast<int>(box.bottom); y < static_cast<int>(box.top); ++y) {
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
                const auto pixel = engine::Testing::OffscreenGlTest::PixelAt(image, x, y);
                // The limit is 384, an average of 128 for each channel: (200, 200, 200) sums to
                // 600 and counts, (100, 120, 130) sums to 350 and does not.
                ink += pixel[0] + pixel[1] + pixel[2] > 3 * 128 ? 1 : 0;
            }
        }
        return ink;
    }

    static engine::Text* Named(const std::vector<engine::Text*>& texts, const std::string& name) {
        for (engine::Text* text : texts) {
            if (text->gameObject().name() == name) {
                return text;
            }
        }
        // The failure is recorded here, but the caller still gets null and has to expect it.
        ADD_FAILURE() << "no text " << name;
        return nullptr;
    }

    static int ShownHints() {
        int shown = 0;
        // The canvas has to exist even where no hint is expected, because TextsOn records a
        // failure when it is missing.
        for (engine::Text* hint : TextsOn("TutorialHintCanvas")) {
            shown += hint->gameObject().activeInHierarchy() ? 1 : 0;
        }
        return shown;
    }

    static int Luma(const engine::RgbaImage& image, int x, int y) {
        const auto pixel = engine::Testing::OffscreenGlTest::PixelAt(image, x, y);
        return pixel[0] + pixel[1] + pixel[2];
    }
};

TEST_P(GameHudLook, TheHeadsUpTextsAndTheStepHintReadClearlyOverTheBoard) {
    ASSERT_TRUE(RunUntil([] {
        return engine::SceneManager::GetActiveScene().name == GameScenes::kGame && Vars::Board();
    }));
    // The expectations below fit this step only, so a run that starts at another one stops here.
    ASSERT_EQ(Vars::CurrentTutorialStep(), TutorialSteps::selectcolor) << "a new player";
    Frames(90);
    const engine::RgbaImage first = ScreenshotOf("select-colour");

    std::vector<engine::Text*> texts = TextsOn("HudCanvas");
    for (engine::Text* text : TextsOn("TutorialHintCanvas")) {
        // The canvas also holds hints that are not on show; counting them would break the total
        // and the overlap check.
        if (text->gameObject().activeInHierarchy()) {
            texts.push_back(text);
        }
    }
    ASSERT_EQ(texts.size(), 4u) << "the level, its sign, the version and one hint";
    ExpectReadable(texts);
    EXPECT_EQ(Named(texts, "txtLevel")->text(), "Level 1");
    EXPECT_EQ(Named(texts, "txtVersion")->text().rfind("v: ", 0), 0u);
    EXPECT_EQ(Named(texts, "SignText")->text().size(), 14u) << "the sign's window is full";
    for (engine::Text* text : texts) {
        // More than 20 bright pixels shows that glyphs reached the screen, which the measured
        // layout alone can't prove.
        EXPECT_GT(InkPixels(first, *text), 20) << text->gameObject().name() << " is drawn";
    }

    // Looking for the starting point, the veil lifts and the picture's edges darken; once the
    // player moves on, the board shows as it is.
    Vars::SetCurrentTutorialStep(TutorialSteps::startingpoint);
    // The step changes outside a frame, so frames have to run before the picture can show it.
    Frames(2);
    const engine::RgbaImage looking = ScreenshotOf("starting-point");
    EXPECT_EQ(ShownHints(), 1);
    Vars::SetCurrentTutorialStep(TutorialSteps::clickspot);
    Frames(2);
    // The board without veil or vignette, which serves as the reference for all the brightness
    // checks that follow.
    const engine::RgbaImage clear = ScreenshotOf("click-spot");
    EXPECT_EQ(ShownHints(), 1);
    const int centreX = width() / 2;
    const int centreY = height() / 2;
    // Whole-number arithmetic, multiplied before it is divided: a clear centre of 400 gives 300,
    // so the veiled one has to be at most 299.
    EXPECT_LT(Luma(first, centreX, centreY), Luma(clear, centreX, centreY) * 3 / 4)
        << "the board under the veil while the player turns the wheel";
    EXPECT_EQ(Luma(looking, centreX, centreY), Luma(clear, centreX, centreY))
        << "the vignette leaves the centre";
    // Sampled three pixels from the window's edge, halfway across, where the vignette is to show
    // while the centre stays equal.
    EXPECT_LT(Luma(looking, centreX, 3), Luma(clear, centreX, 3)) << "and darkens the edges";

    // The board opened again once the tutorial is done shows no veil, vignette or hint.
    Vars::SetCurrentTutorialStep(TutorialSteps::complete);
    engine::SceneManager::LoadScene(GameScenes::kGame);
    // Waits for the screen controller as well as the board before any frames are counted.
    ASSERT_TRUE(RunUntil([] { return Vars::Board() && Vars::modeCode; }));
    Frames(90);
    const engine::RgbaImage later = ScreenshotOf("tutorial-done");
    EXPECT_EQ(engine::World::Instance().Find("TutorialVeil"), nullptr);
    EXPECT_EQ(ShownHints(), 0);
    // Exact equality with the reference taken before the reload, so the reopened board has to draw
    // this edge pixel just the same.
    EXPECT_EQ(Luma(later, centreX, 3), Luma(clear, centreX, 3));
}

TEST_P(GameHudLook, TheTutorialScreenExplainsEveryStepAndGoesBack) {
    ASSERT_TRUE(RunUntil([] {
        return engine::SceneManager::GetActiveScene().name == GameScenes::kGame && Vars::Board();
    }));
    Frames(10);
    // Opens the tutorial screen through the game's own screen switch, which the back button is
    // later expected to undo.
    Vars::modeCode->ChangeScreen(GameScreen::kTutorial, GameScreen::kForward);
    Frames(2);
    const engine::RgbaImage screen = ScreenshotOf("how-to-play");
    const std::vector<engine::Text*> texts = TextsOn("HowToPlayCanvas");
    ASSERT_EQ(texts.size(), 6u) << "the title, four steps and the way back";
    ExpectReadable(texts);
    for (engine::Text* text : texts) {
        EXPECT_GT(InkPixels(screen, *text), 20) << text->text();
    }
    engine::Button* back = ButtonNamed("BackButton");
    ASSERT_NE(back, nullptr);
    // Raises the button's event directly, so this tests what the button does and not whether a
    // pointer can reach it.
    back->onClick.Raise();
    Frames(1);
    // Both halves of the return are checked: the current screen is the game again, and the
    // tutorial's layer is itself switched off rather than merely hidden by a parent.
    EXPECT_EQ(Vars::mode(), GameScreen::kGame);
    EXPECT_FALSE(Vars::modeCode->layerTutorial->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Shapes, GameHudLook,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{720, 1280}),
                         [](const auto& shape) {
                             // The suffix, such as "720x1280", has to differ for each shape, as
                             // test names within a suite must be unique.
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

}  // namespace
