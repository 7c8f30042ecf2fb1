/*
 * Renders a white picture under a vignette with real OpenGL and compares the pixels read back with
 * the same formula computed on the CPU. The fixture puts the shader files, a camera and a volume
 * in place; each test then changes the volume, draws a frame through the pipeline and samples
 * single pixels. Expected reads the volume's present values, so it has to be called while they are
 * still those the frame was drawn with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "OffscreenGlTest.h"
#include "PngScreenshot.h"
#include "engine/platform/FileResources.h"
#include "engine/render/IOverlayPass.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Shader.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

// Stands for the interface: paints the screen's bottom-left 8 × 8 pixels grey.
class CornerPanel final : public IOverlayPass {
public:
    void DrawOverlay(IRenderDevice& device) override {
        device.SetView({{0, 0, 8, 8}});
        device.Clear(Color{0.5f, 0.5f, 0.5f, 1}, false);
    }
};

// A white picture under a volume with the game's shaders from the source tree's assets.
class GlPostProcess : public Testing::OffscreenGlTest {
protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        Services::SetResources(std::make_shared<FileResources>(TINTWAVE_ASSETS_DIR));
        // Cleared here and again in TearDown, so that shaders found under one set of resources do
        // not carry over into a test that uses another.
        Shader::ClearCache();
        Testing::AddPixelCamera(kHeight)->backgroundColor = {1, 1, 1, 1};
        volume = GameObject::Create("volume")->AddComponent<PostProcessVolume>();
        volume->vignette = Vignette{.intensity = 0.5f, .smoothness = 0.4f};
    }
    void TearDown() override {
        Shader::ClearCache();
        Services::SetResources(nullptr);
        OffscreenGlTest::TearDown();
    }

    RgbaImage DrawFrame() {
        RenderPipeline::Render(*device);
        return ReadScreen();
    }

    // The red of pixel (x, y) over white, by the vignette's formula.
    std::uint8_t Expected(int x, int y) const {
        // Dereferences the optional, so the volume must have a vignette when this is called.
        const Vignette& v = *volume->vignette;
        // Pixel centres are mapped to -1..1 and scaled by the intensity. With intensity 0.5 and
        // smoothness 0.4, pixel (0, 24) gives dx = -0.492 and dy = 0.010; 1 - 0.242 = 0.758,
        // raised to the power 2, is 0.574, so the red is 146.
        float dx = ((static_cast<float>(x) + 0.5f) / kWidth - 0.5f) * 2 * v.intensity;
        const float dy = ((static_cast<float>(y) + 0.5f) / kHeight - 0.5f) * 2 * v.intensity;
        if (v.rounded) {
            dx *= static_cast<float>(kWidth) / kHeight;
        }
        // The clamp keeps the base of the power from going negative far from the centre, where the
        // exponent need not be whole.
        const float clear =
            std::pow(std::clamp(1 - (dx * dx + dy * dy), 0.0f, 1.0f), 5 * v.smoothness);
        return static_cast<std::uint8_t>(std::lround(255 * clear));
    }

    static int Red(const RgbaImage& image, int x, int y) { return PixelAt(image, x, y)[0]; }

    PostProcessVolume* volume = nullptr;
};

TEST_F(GlPostProcess, AVignetteDarkensTowardsTheEdgesAndLeavesTheCentre) {
    const RgbaImage image = DrawFrame();
    EXPECT_EQ(Testing::WritePng(image, Testing::TestOutputFolder() / "vignette.png"), "");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(logger->errors.empty()) << logger->errors.front();
    for (const auto [x, y] :
         std::array<std::array<int, 2>, 5>{{{32, 24}, {0, 24}, {32, 47}, {63, 0}, {10, 40}}}) {
        EXPECT_NEAR(Red(image, x, y), Expected(x, y), 2) << "at " << x << ", " << y;
        EXPECT_EQ(PixelAt(image, x, y)[0], PixelAt(image, x, y)[2]) << "a black veil";
    }
    EXPECT_GE(Red(image, 32, 24), 254);
    EXPECT_LT(Red(image, 0, 0), Red(image, 0, 24)) << "the corners darkest";
    // Without rounding, each axis is scaled by its own length, so the middles of the left and top
    // edges come out nearly alike: 146 and 147.
    EXPECT_NEAR(Red(image, 0, 24), Red(image, 32, 47), 3) << "the screen's own shape";
}

TEST_F(GlPostProcess, ValuesWrittenAtRunTimeShowOnTheNextFrame) {
    const int before = Red(DrawFrame(), 0, 24);
    // Rounding multiplies dx by 64 / 48, which takes the expected red at (0, 24) from 146 down to
    // 83, while the top edge's middle hardly changes.
    volume->vignette->rounded = true;
    const RgbaImage rounded = DrawFrame();
    EXPECT_LT(Red(rounded, 0, 24), before) << "a circle reaches further in across the width";
    EXPECT_NEAR(Red(rounded, 0, 24), Expected(0, 24), 2);
    EXPECT_NEAR(Red(rounded, 32, 47), Expected(32, 47), 2);
    EXPECT_LT(Red(rounded, 0, 24), Red(rounded, 32, 47));

    volume->vignette->intensity = 0.3f;
    volume->vignette->smoothness = 0.3f;
    const RgbaImage softer = DrawFrame();
    EXPECT_NEAR(Red(softer, 0, 0), Expected(0, 0), 2);
    // Rounding is still on here; the weaker settings alone lift the corner from about 28 to about
    // 168.
    EXPECT_GT(Red(softer, 0, 0), Red(rounded, 0, 0));
}

TEST_F(GlPostProcess, NothingIsDrawnWithoutAVignetteOrAnEnabledVolumeAndNeverOverTheInterface) {
    CornerPanel panel;
    RenderPipeline::AddOverlay(panel);
    const RgbaImage withPanel = DrawFrame();
    // The later checks expect white at (0, 0), a pixel the panel would cover. It is also a local
    // object that the pipeline was given by reference.
    RenderPipeline::RemoveOverlay(panel);
    EXPECT_EQ(PixelAt(withPanel, 0, 0), (Pixel{128, 128, 128, 255})) << "the interface is on top";
    EXPECT_LT(Red(withPanel, 9, 0), 250) << "the picture beside it is darkened";

    const Pixel white{255, 255, 255, 255};
    volume->SetEnabled(false);
    EXPECT_EQ(PixelAt(DrawFrame(), 0, 0), white) << "disabled";
    // Enabled again, so that the white pixel below can only come from the zero intensity.
    volume->SetEnabled(true);
    volume->vignette->intensity = 0;
    EXPECT_EQ(PixelAt(DrawFrame(), 0, 0), white) << "intensity 0";
    volume->vignette.reset();
    EXPECT_EQ(PixelAt(DrawFrame(), 0, 0), white) << "no vignette";
    EXPECT_TRUE(logger->errors.empty());
}

}  // namespace
}  // namespace engine
