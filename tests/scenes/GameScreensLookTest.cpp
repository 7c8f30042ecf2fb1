#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "GameScenePlay.h"
#include "OffscreenGlTest.h"
#include "PngScreenshot.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/platform/SdlTtfFont.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/gl/GlRenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/views/GameScreen.h"
#include "scenes/MenuLook.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// A point of the board clear of every window and banner: high up, left of the middle.
constexpr int kBoardX = 400;
constexpr int kBoardY = 660;

int Brightness(const Pixel& pixel) {
    return pixel[0] + pixel[1] + pixel[2];
}

// The game scene's screens drawn on the GPU with the game's font, into a hidden 1280 × 720
// window of SDL's offscreen driver, with a picture of each in the test's build folder.
class GameScreensLook : public SceneTesting::GameScenePlay {
protected:
    void SetUp() override {
        GameScenePlay::SetUp();
        std::string error;
        window_ = engine::Testing::OpenOffscreenWindow(kWidth, kHeight, error);
        if (!window_) {
            GTEST_SKIP() << "No OpenGL context under the offscreen driver: " << error;
        }
        auto font = engine::SdlTtfFont::Open(engine::SdlTtfFont::kDefaultPath, error);
        ASSERT_TRUE(font) << error;
        engine::Text::InstallFont(std::move(font));
        device_ = std::make_unique<engine::GlRenderDevice>();
        engine::Engine& engine = engine::Engine::Instance();
        engine.hooks.render = [this] { engine::RenderPipeline::Render(*device_); };
        engine.hooks.layout = [] { engine::Canvas::LayoutAll(); };
        engine::Screen::Set(kWidth, kHeight, 96);
        ASSERT_TRUE(RunUntil([] {
            return engine::SceneManager::GetActiveScene().name == GameScenes::kGame &&
                   Vars::Board() && Vars::modeCode;
        }));
        RunUntil([] { return false; }, 2);  // the cameras settle
    }
    void TearDown() override {
        engine::Engine::Instance().hooks.render = nullptr;
        engine::Text::InstallFont(nullptr);
        GameScenePlay::TearDown();
        device_.reset();
        window_.reset();
    }

    // The frame drawn next, also written as `name` into the test's build folder.
    engine::RgbaImage Screenshot(const std::string& name) {
        Frame(0.02);
        Frame(0.02);
        engine::RgbaImage image = device_->ReadPixels({0, 0, kWidth, kHeight});
        EXPECT_EQ(engine::Testing::WritePng(image, engine::Testing::TestOutputFolder() / name), "");
        return image;
    }
    static Pixel At(const engine::RgbaImage& image, int x, int y) {
        return engine::Testing::OffscreenGlTest::PixelAt(image, x, y);
    }
    static Pixel PixelOf(const engine::Color& color) {
        auto byte = [](float channel) { return static_cast<std::uint8_t>(channel * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), 255};
    }

private:
    std::unique_ptr<engine::SdlWindow> window_;
    std::unique_ptr<engine::GlRenderDevice> device_;
};

TEST_F(GameScreensLook, ThePauseWindowShadesTheBoardAndTheWinBannerLeavesItInView) {
    GameScreen& screen = *Vars::modeCode;
    const Pixel board = At(Screenshot("screens-board.png"), kBoardX, kBoardY);

    screen.ChangeScreen(GameScreen::kPause, GameScreen::kForward);
    const engine::RgbaImage paused = Screenshot("screens-pause.png");
    EXPECT_LT(Brightness(At(paused, kBoardX, kBoardY)), Brightness(board) / 2)
        << "the shade dims the board";
    // The window's face, left of its buttons.
    EXPECT_EQ(At(paused, kWidth / 2 - 180, kHeight / 2), PixelOf(scenes::look::kSurface));
    screen.ChangeScreen(GameScreen::kPause, "");

    screen.ShowScreen(GameScreen::kWin, true);
    const engine::RgbaImage won = Screenshot("screens-win.png");
    EXPECT_EQ(At(won, kBoardX, kBoardY), board) << "the board stays in view above the banner";
    // The banner's face, left of its buttons, at the bottom of the screen.
    EXPECT_EQ(At(won, kWidth / 2 - 330, 60), PixelOf(scenes::look::kSurface));
}

TEST_F(GameScreensLook, EveryOtherScreenShowsItsWindow) {
    GameScreen& screen = *Vars::modeCode;
    for (const char* mode :
         {GameScreen::kLose, GameScreen::kInfo, GameScreen::kDebug, GameScreen::kHome}) {
        SCOPED_TRACE(mode);
        screen.ChangeScreen(mode, GameScreen::kForward);
        const engine::RgbaImage image = Screenshot(std::string("screens-") + mode + ".png");
        const Pixel middle = At(image, kWidth / 2 - 190, kHeight / 2);
        EXPECT_TRUE(middle == PixelOf(scenes::look::kSurface) ||
                    middle == PixelOf(scenes::look::kBackdrop))
            << "a window or the home screen's backdrop fills the middle";
        screen.ChangeScreen(mode, "");
        // The lose layer only goes off with the scene.
        screen.layerLose->SetActive(false);
    }
}

}  // namespace
