#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "GameScenePlay.h"
#include "OffscreenGlTest.h"
#include "PngScreenshot.h"
#include "engine/core/Engine.h"
#include "engine/platform/SdlTtfFont.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/gl/GlRenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace SceneTesting {

// The shipped game drawn as a player sees it: the play fixture with the real OpenGL device
// drawing every frame into a hidden window of SDL's offscreen driver, width() × height()
// pixels. Skipped when no context can be made.
class GameSceneDrawing : public GameScenePlay {
protected:
    virtual int width() const = 0;
    virtual int height() const = 0;

    void SetUp() override {
        GameScenePlay::SetUp();
        std::string error;
        window_ = engine::Testing::OpenOffscreenWindow(width(), height(), error);
        if (!window_) {
            GTEST_SKIP() << "No OpenGL context under the offscreen driver: " << error;
        }
        // The game's fonts and its layout phase, as the game's window has them.
        for (const auto& [path, typeface] :
             {std::pair{engine::SdlTtfFont::kDefaultPath, engine::Text::Typeface::Sans},
              std::pair{engine::SdlTtfFont::kMonoPath, engine::Text::Typeface::Mono}}) {
            std::shared_ptr<engine::IFont> font = engine::SdlTtfFont::Open(path, error);
            ASSERT_TRUE(font) << error;
            engine::Text::InstallFont(std::move(font), typeface);
        }
        device_ = std::make_unique<engine::GlRenderDevice>();
        engine::Engine& engine = engine::Engine::Instance();
        engine.hooks.render = [this] { engine::RenderPipeline::Render(*device_); };
        engine.hooks.layout = [] { engine::Canvas::LayoutAll(); };
    }
    void TearDown() override {
        engine::Engine& engine = engine::Engine::Instance();
        engine.hooks.render = nullptr;
        engine.hooks.layout = nullptr;
        engine::Text::InstallFont(nullptr, engine::Text::Typeface::Sans);
        engine::Text::InstallFont(nullptr, engine::Text::Typeface::Mono);
        GameScenePlay::TearDown();
        device_.reset();
        window_.reset();
    }

    // Frames of a 60 Hz display.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame(1.0 / 60.0);
        }
    }

    engine::RgbaImage LastFrame() { return device_->ReadPixels({0, 0, width(), height()}); }

    // The last frame drawn, also written as `name` into the test's build folder.
    engine::RgbaImage Screenshot(const std::string& name) {
        engine::RgbaImage image = LastFrame();
        EXPECT_EQ(engine::Testing::WritePng(image, engine::Testing::TestOutputFolder() / name), "");
        return image;
    }

private:
    std::unique_ptr<engine::SdlWindow> window_;
    std::unique_ptr<engine::GlRenderDevice> device_;
};

}  // namespace SceneTesting
