#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "OffscreenGlTest.h"
#include "UiTestSupport.h"
#include "engine/platform/FileResources.h"
#include "engine/platform/SdlTtfFont.h"
#include "engine/render/Shader.h"
#include "engine/services/Services.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine::Testing {

// Installs the game's fonts for one test.
class GameFont {
public:
    GameFont() {
        for (const auto& [path, typeface] :
             {std::pair{SdlTtfFont::kDefaultPath, Text::Typeface::Sans},
              std::pair{SdlTtfFont::kMonoPath, Text::Typeface::Mono}}) {
            std::string error;
            std::shared_ptr<IFont> font = SdlTtfFont::Open(path, error);
            EXPECT_NE(font, nullptr) << error;
            Text::InstallFont(std::move(font), typeface);
        }
    }
    GameFont(const GameFont&) = delete;
    GameFont& operator=(const GameFont&) = delete;
    ~GameFont() {
        Text::InstallFont(nullptr, Text::Typeface::Sans);
        Text::InstallFont(nullptr, Text::Typeface::Mono);
    }
};

// The screens an interface is pictured on.
struct ScreenShape {
    const char* name;
    int width;
    int height;
};
inline constexpr ScreenShape kLandscapeAndPortrait[] = {{"landscape", 480, 270},
                                                        {"portrait", 270, 480}};

// What picturing an interface needs, for as long as it lives: a hidden window of SDL's
// offscreen driver as the screen, with an OpenGL device, the game's assets, shaders and
// fonts, and an event system that dispatches each frame's pointer events, with the layout
// phase. False when no OpenGL context can be made.
class UiScreenshot {
public:
    UiScreenshot(int width, int height) {
        window_ = OpenOffscreenWindow(width, height, error_);
        if (!window_) {
            return;
        }
        device = std::make_unique<GlRenderDevice>();
        Services::SetResources(std::make_shared<FileResources>(TINTWAVE_ASSETS_DIR));
        Shader::ClearCache();
        font_.emplace();
        events.AddRaycaster(std::make_shared<CanvasRaycaster>());
        Engine::Instance().hooks.dispatchPointerEvents = [this] { events.Process(); };
        Engine::Instance().hooks.layout = [] { Canvas::LayoutAll(); };
    }
    UiScreenshot(const UiScreenshot&) = delete;
    UiScreenshot& operator=(const UiScreenshot&) = delete;
    ~UiScreenshot() {
        Engine::Instance().hooks.dispatchPointerEvents = nullptr;
        font_.reset();
        Shader::ClearCache();
        Services::SetResources(nullptr);
        device.reset();
    }

    explicit operator bool() const { return window_ != nullptr; }
    const std::string& error() const { return error_; }

    // A root canvas scaled with the screen from 480 × 270, halfway between width and height.
    static Canvas& AddScaledCanvas(const char* name) {
        Canvas& canvas = MakeCanvas(name);
        auto& scaler = *canvas.gameObject().AddComponent<CanvasScaler>();
        scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler.referenceResolution = {480, 270};
        scaler.matchWidthOrHeight = 0.5f;
        canvas.Layout();
        return canvas;
    }

    std::unique_ptr<GlRenderDevice> device;
    EventSystem events;

private:
    std::string error_;
    std::unique_ptr<SdlWindow> window_;
    std::optional<GameFont> font_;
};

}  // namespace engine::Testing
