#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "EngineTestSupport.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/gl/GlRenderDevice.h"

namespace engine::Testing {

// Opens a hidden width × height window of SDL's offscreen driver with an OpenGL context and
// makes it the screen. Returns nullptr with `error` set when no context can be made, and
// also fails the running test when the window's drawable has another size.
std::unique_ptr<SdlWindow> OpenOffscreenWindow(int width, int height, std::string& error);

// An engine test with an OpenGL device drawing into a hidden window of SDL's offscreen
// driver, kWidth × kHeight pixels, which is the screen. Skipped when no context can be made.
class OffscreenGlTest : public EngineTest {
public:
    // The pixel at column x and row y counted from the bottom (y up).
    static std::array<std::uint8_t, 4> PixelAt(const RgbaImage& image, int x, int y);

protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    void SetUp() override;
    void TearDown() override;

    // The whole framebuffer, rows top first.
    RgbaImage ReadScreen();

    std::unique_ptr<GlRenderDevice> device;

private:
    std::unique_ptr<SdlWindow> window_;
};

}  // namespace engine::Testing
