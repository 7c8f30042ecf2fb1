/*
 * Draws the consent dialogue in several combinations of scene, language and platform, for each
 * window shape, and checks its layout by measurement. Each case clears the stored settings,
 * prepares player, language and platform, restarts the game and waits for the wanted scene before
 * it takes a picture. The text checks compare measured sizes and screen boxes, while the last
 * check reads brightness from the picture itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameSceneDrawing.h"
#include "ScreenBoxes.h"
#include "engine/core/World.h"
#include "engine/platform/SdlTtfFont.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/TutorialDataPaths.h"
#include "game/model/Vars.h"
#include "scenes/GameScenes.h"

namespace {

using engine::GameObject;

using SceneTesting::Box;
using SceneTesting::BoxOf;
using SceneTesting::ScreenSize;

// The consent question as a player who has not answered it sees it, drawn on the GPU with the
// game's fonts into a hidden window of each shape: over the main menu of a returning player,
// over the board of a new one, in English and German, on a desktop and on a phone.
class ConsentLook : public SceneTesting::GameSceneDrawing,
                    public ::testing::WithParamInterface<ScreenSize> {
protected:
    ConsentLook() { answeredConsent = false; }

    int width() const override { return GetParam().width; }
    int height() const override { return GetParam().height; }

    void SetUp() override {
        GameSceneDrawing::SetUp();
        // A skip in the base SetUp only leaves that function, so this one would carry on without a
        // window unless it asks.
        if (IsSkipped()) {
            return;
        }
        std::string error;
        std::shared_ptr<engine::IFont> font =
            engine::SdlTtfFont::Open(engine::SdlTtfFont::kDefaultPath, error);
        ASSERT_TRUE(font) << error;
        engine::Text::InstallFont(std::move(font));
    }
    void TearDown() override {
        // The font is taken out again before the base fixture goes down, so no later test draws
        // with it.
        engine::Text::InstallFont(nullptr);
        GameSceneDrawing::TearDown();
    }

    // Part of the picture's file name, such as "1280x720", which keeps the two shapes from
    // overwriting each other's files.
    std::string ShapeName() const {
        return std::to_string(width()) + "x" + std::to_string(height());
    }

    // The plain sum of red, green and blue, from 0 to 765, without weights; enough to tell darker
    // from lighter.
    static int Luma(const engine::RgbaImage& image, int x, int y) {
        const auto pixel = engine::Testing::OffscreenGlTest::PixelAt(image, x, y);
        return pixel[0] + pixel[1] + pixel[2];
    }
};

TEST_P(ConsentLook, TheQuestionReadsClearlyAndItsAnswersStandApartOverEveryScreen) {
    const struct {
        const char* name;
        bool overMenu;
        engine::SystemLanguage language;
        engine::RuntimePlatform platform;
        const char* layout;
        const char* panel;
    } cases[] = {
        {"menu", true, engine::SystemLanguage::English, engine::RuntimePlatform::LinuxDesktop,
         "DesktopConsent", "Window"},
        {"board", false, engine::SystemLanguage::English, engine::RuntimePlatform::LinuxDesktop,
         "DesktopConsent", "Window"},
        {"menu-de", true, engine::SystemLanguage::German, engine::RuntimePlatform::LinuxDesktop,
         "DesktopConsent", "Window"},
        {"phone-board-de", false, engine::SystemLanguage::German, engine::RuntimePlatform::Android,
         "MobileConsent", "Sheet"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // Each case begins with an empty store, so neither an answer nor a tutorial step carries
        // over from the one before.
        engine::Services::StoredSettings().DeleteAll();
        if (item.overMenu) {
            // A finished tutorial makes this a returning player, who stays in the menu; with an
            // empty store the game goes on to the board by itself.
            engine::Services::StoredSettings().SetString(
                std::string(StoredVariable::kKeyPrefix) + TutorialDataPaths::CURRENT_STEP,
                "complete");
        }
        application->language = item.language;
        application->platform = item.platform;
        RestartGame();
        const char* scene = item.overMenu ? GameScenes::kIntro : GameScenes::kGame;
        // For the menu the scene name is enough. For the board the scene can be active before
        // Vars::Board() is set, so both are awaited.
        ASSERT_TRUE(RunUntil([scene] {
            return engine::SceneManager::GetActiveScene().name == scene &&
                   (scene == std::string(GameScenes::kIntro) || Vars::Board());
        }));
        // Sixty frames of 1/60 second give the scene one second of game time before the picture.
        Frames(60);
        const engine::RgbaImage shot =
            Screenshot("consent-" + std::string(item.name) + "-" + ShapeName() + ".png");

        GameObject* layout = engine::World::Instance().Find(item.layout);
        ASSERT_NE(layout, nullptr);
        const engine::Image* face = nullptr;
        for (const engine::Image* image : layout->GetComponentsInChildren<engine::Image>()) {
            // Keeps the last image with the panel's name and stays null when none has it, which
            // the assertion below catches.
            face = image->gameObject().name() == item.panel ? image : face;
        }
        ASSERT_NE(face, nullptr);
        const Box panel = BoxOf(*face);
        EXPECT_TRUE(panel.Inside({0, 0, static_cast<float>(width()), static_cast<float>(height())}))
            << "the dialogue lies on the screen";

        std::vector<engine::Text*> texts = layout->GetComponentsInChildren<engine::Text>();
        ASSERT_EQ(texts.size(), 4u) << "the question, two answers and the link";
        std::vector<Box> boxes;
        for (engine::Text* text : texts) {
            SCOPED_TRACE(text->text());
            // A text that still begins with "ui_" is the lookup key itself, shown because no
            // string was found for it.
            EXPECT_NE(text->text().rfind("ui_", 0), 0u) << "the content has the string";
            // Font sizes are in canvas units, and the scale turns them into window pixels: size 24
            // at scale 0.75 gives 18 and passes, at 0.5 it gives 12 and fails.
            const float scale =
                text->gameObject().GetComponentInParent<engine::Canvas>()->scaleFactor;
            EXPECT_GE(static_cast<float>(text->fontSize) * scale, 16.0f);
            const engine::Rect rect =
                static_cast<const engine::RectTransform&>(text->transform()).rect();
            // Needed size and rectangle are both in canvas units, so they compare without the
            // scale; the half unit allows for rounding.
            const engine::Vector2 needed = text->preferredSize();
            if (!text->wrap) {  // a wrapped text's lines keep to its width
                EXPECT_LE(needed.x, rect.width + 0.5f) << "too wide";
            }
            EXPECT_LE(needed.y, rect.height + 0.5f) << "too tall";
            const Box box = BoxOf(*text);
            EXPECT_TRUE(box.Inside(panel)) << "inside the dialogue";
            // Each box is held against the ones before it, so every pair is tested once: six pairs
            // for four texts.
            for (const Box& other : boxes) {
                EXPECT_FALSE(box.Overlaps(other)) << "covers another text";
            }
            boxes.push_back(box);
        }
        // The question wraps onto more than one line in both languages.
        engine::Text* question = texts.front();
        // Relies on the question being the first text in the layout's hierarchy, and guards that
        // order before measuring it.
        ASSERT_EQ(question->gameObject().name(), "Question");
        // One line is about as tall as the font size, so at size 20 the limit of 30 lies between
        // one line and two.
        EXPECT_GT(question->preferredSize().y, 1.5f * static_cast<float>(question->fontSize));

        // The shade dims what lies behind: the screen's corner is darker than the panel.
        EXPECT_LT(Luma(shot, 2, height() - 3),
                  Luma(shot, static_cast<int>(panel.left) + 12, static_cast<int>(panel.top) - 12));
    }
}

// One landscape and one portrait window; the whole case table runs in each.
INSTANTIATE_TEST_SUITE_P(Shapes, ConsentLook,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{720, 1280}),
                         [](const ::testing::TestParamInfo<ScreenSize>& shape) {
                             // Test names allow only letters, digits and underscores, hence a
                             // plain "x" between the numbers.
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

}  // namespace
