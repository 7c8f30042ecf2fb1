/*
 * Sets up an OpenGL device over a hidden window for rendering tests and reads back what it drew.
 * SetUp opens the window, which also becomes the screen, and then builds the device; ReadScreen
 * and PixelAt turn the finished frame into values a test can compare.
 */
#include "OffscreenGlTest.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/core/Screen.h"

namespace engine::Testing {

std::unique_ptr<SdlWindow> OpenOffscreenWindow(int width, int height, std::string& error) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto window = SdlWindow::Open(
        {.title = "render test", .width = width, .height = height, .hidden = true}, error);
    if (!window) {
        return nullptr;
    }
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GL_GetDrawableSize(window->native(), &drawableWidth, &drawableHeight);
    if (drawableWidth != width || drawableHeight != height) {
        error = "the window's drawable is " + std::to_string(drawableWidth) + " x " +
                std::to_string(drawableHeight);
        ADD_FAILURE() << error;
        return nullptr;
    }
    Screen::Set(width, height, 96);
    return window;
}

void OffscreenGlTest::SetUp() {
    EngineTest::SetUp();
    std::string error;
    window_ = OpenOffscreenWindow(kWidth, kHeight, error);
    if (!window_) {
        // GTEST_SKIP returns from this function only: device stays null, and a derived SetUp that
        // called this one still runs on.
        GTEST_SKIP() << "No OpenGL context under the offscreen driver: " << error;
    }
    device = std::make_unique<GlRenderDevice>();
}

void OffscreenGlTest::TearDown() {
    // The device goes first, while the window that carries its OpenGL context still exists.
    device.reset();
    window_.reset();
    EngineTest::TearDown();
}

RgbaImage OffscreenGlTest::ReadScreen() {
    return device->ReadPixels({0, 0, kWidth, kHeight});
}

std::array<std::uint8_t, 4> OffscreenGlTest::PixelAt(const RgbaImage& image, int x, int y) {
    // Rows are stored top first, so y is flipped: in a 64 × 48 image (0, 0) is in row 47, at byte
    // 12032.
    const std::size_t at = (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
    return {image.bytes.at(at), image.bytes.at(at + 1), image.bytes.at(at + 2),
            image.bytes.at(at + 3)};
}

}  // namespace engine::Testing
