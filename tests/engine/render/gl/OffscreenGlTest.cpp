#include "OffscreenGlTest.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/core/Screen.h"

namespace engine::Testing {

void OffscreenGlTest::SetUp() {
    EngineTest::SetUp();
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    window_ = SdlWindow::Open(
        {.title = "render test", .width = kWidth, .height = kHeight, .hidden = true}, error);
    if (!window_) {
        GTEST_SKIP() << "No OpenGL context under the offscreen driver: " << error;
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_->native(), &width, &height);
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);
    Screen::Set(width, height, 96);
    device = std::make_unique<GlRenderDevice>();
}

void OffscreenGlTest::TearDown() {
    device.reset();
    window_.reset();
    EngineTest::TearDown();
}

RgbaImage OffscreenGlTest::ReadScreen() {
    return device->ReadPixels({0, 0, kWidth, kHeight});
}

std::array<std::uint8_t, 4> OffscreenGlTest::PixelAt(const RgbaImage& image, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
    return {image.bytes.at(at), image.bytes.at(at + 1), image.bytes.at(at + 2),
            image.bytes.at(at + 3)};
}

}  // namespace engine::Testing
