/*
 * Draws through the real OpenGL device into an offscreen screen and compares the pixels read back.
 * Most tests add a camera and quads, render one frame through the pipeline and sample points that
 * PixelAt() counts from the bottom left. The texture test repeats its uploads on the recording
 * device to get the expected texels, and the last test only builds programs and reads their
 * errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "OffscreenGlTest.h"
#include "PngScreenshot.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using Pixel = std::array<std::uint8_t, 4>;
using Testing::MeshDrawer;

// The camera sees kHeight world units from bottom to top at the origin's depth: one unit is
// one pixel, and the screen's centre is the origin.
class GlDrawing : public Testing::OffscreenGlTest {
protected:
    static constexpr float kCameraDistance = 10.0f;
    static constexpr float kHalfHeight = kHeight / 2.0f;

    Camera* AddCamera(bool orthographic) {
        Camera* camera = Testing::AddCamera("main", {0, 0, -kCameraDistance});
        camera->orthographic = orthographic;
        camera->orthographicSize = kHalfHeight;
        // The angle whose half has the tangent kHalfHeight / kCameraDistance, so that the
        // perspective view is exactly kHeight units high at the origin's depth. For a screen 48
        // high that is 2 * atan(24 / 10), about 134.8 degrees. Objects at another depth do not
        // keep one unit a pixel.
        camera->fieldOfView = glm::degrees(2.0f * std::atan(kHalfHeight / kCameraDistance));
        return camera;
    }

    MeshDrawer* AddQuad(const ShaderSource& shader, Vector3 position, Vector3 scale) {
        const MeshHandle mesh = device->CreateMesh(MeshData::Quad(), MeshUsage::Static);
        auto program = device->CreateProgram(shader);
        EXPECT_TRUE(program) << program.Error();
        GameObject* object = GameObject::Create("quad");
        object->transform().SetPosition(position);
        object->transform().localScale = scale;
        // A failed build is reported above but does not end the test, so an empty handle stands in
        // for the value that is not there.
        return object->AddComponent<MeshDrawer>(mesh, program ? program.Value() : ProgramHandle{});
    }
};

TEST_F(GlDrawing, ACameraDrawsAColouredQuadUprightOverItsBackground) {
    // The bytes are the colours set below times 255: 0.2, 0.4 and 0.8 give 51, 102 and 204, and
    // the quad's 0.6 gives 153.
    const Pixel background{51, 102, 204, 255};
    const Pixel quad{255, 153, 0, 255};
    struct Point {
        int x;
        int y;  // from the bottom
        bool inQuad;
    };
    // The quad covers columns 12 to 27 and rows 28 to 43 counted from the bottom: the upper
    // left of the screen, so a mirrored or upside-down picture misses it.
    const std::vector<Point> points{
        {20, 36, true},  {12, 28, true},  {27, 43, true},  {12, 43, true},  {11, 36, false},
        {28, 36, false}, {20, 27, false}, {20, 44, false}, {44, 36, false}, {20, 12, false},
    };
    for (const bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = AddCamera(orthographic);
        camera->backgroundColor = {0.2f, 0.4f, 0.8f, 1};
        // Centred at (-12, 12) and 16 wide, the quad spans x from -20 to -4 and y from 4 to 20.
        // With the origin at (32, 24) that is columns 12 to 27 and rows 28 to 43. It lies at z =
        // 0, where both projections have the same scale, so one list of points serves both.
        MeshDrawer* drawer = AddQuad(Testing::ColorShader(), {-12, 12, 0}, {16, 16, 1});
        drawer->properties.Set("_Color", Color{1, 0.6f, 0, 1});

        RenderPipeline::Render(*device);
        const RgbaImage image = ReadScreen();
        // Points such as 11 and 28 lie one pixel outside an edge. (44, 36) and (20, 12) are the
        // quad's middle mirrored across and upside down, and must show background.
        for (const Point& point : points) {
            EXPECT_EQ(PixelAt(image, point.x, point.y), point.inQuad ? quad : background)
                << "at " << point.x << ", " << point.y;
        }
        // The image's rows run top first: the quad's top edge is its fifth row.
        EXPECT_EQ(PixelAt(image, 20, kHeight - 1 - 4), quad);
        // One row higher, row 44 counted from the bottom, is already outside the quad.
        EXPECT_EQ(PixelAt(image, 20, kHeight - 1 - 3), background);
        if (orthographic) {
            const auto path = Testing::TestOutputFolder() / "render-quad.png";
            EXPECT_EQ(Testing::WritePng(image, path), "");
            EXPECT_TRUE(std::filesystem::exists(path));
        }
        // The next turn needs the world empty again, or this turn's camera and quad would be drawn
        // along with its own.
        DestroyImmediate(&camera->gameObject());
        DestroyImmediate(&drawer->gameObject());
    }
}

TEST_F(GlDrawing, RenderStatesDecideWhatEachDrawLeavesBehind) {
    struct Quad {
        Color color;
        // The camera stands at z = -10 and looks along +z, so the smaller z is nearer: -1 is 9
        // units away, 0 is 10 and 5 is 15.
        float z;
        RenderState state;
    };
    struct Case {
        const char* name;
        std::vector<Quad> quads;  // drawn in this order, each over the whole screen
        Pixel expected;
    };
    const Color green{0, 1, 0, 1};
    const Color red{1, 0, 0, 1};
    const RenderState noDepthTest{.depthTest = false};
    const RenderState noDepthWrite{.depthWrite = false};
    // Half white over green gives 0.5 in red and blue, and green stays at 1. The expected alpha of
    // 255 means that alpha is not weighted as the colours are: 0.5 * 0.5 + 0.5 * 1 would give 191.
    const RenderState blended{.blend = BlendMode::Alpha, .depthWrite = false};
    // In this order: a case starts from what the ones before left in the device.
    const std::vector<Case> cases{
        {"the nearer wins", {{green, 0, {}}, {red, 5, {}}}, {0, 255, 0, 255}},
        {"no depth test", {{green, 0, {}}, {red, 5, noDepthTest}}, {255, 0, 0, 255}},
        {"half white over green",
         {{green, 0, {}}, {{1, 1, 1, 0.5f}, -1, blended}},
         {128, 255, 128, 255}},
        // The draw before left depth writes off: the camera's clear still empties the depth.
        {"a far quad in a new frame", {{red, 5, {}}}, {255, 0, 0, 255}},
        {"no depth write", {{green, 0, noDepthWrite}, {red, 5, {}}}, {255, 0, 0, 255}},
    };
    AddCamera(true)->backgroundColor = {0, 0, 0, 1};
    for (const Case& c : cases) {
        std::vector<MeshDrawer*> drawers;
        for (const Quad& quad : c.quads) {
            // The order of creation is the order of drawing, on which the cases rely: a far quad
            // drawn second covers a near one only where the depth test or the depth write is off.
            drawers.push_back(
                AddQuad(Testing::ColorShader(), {0, 0, quad.z}, {kWidth, kHeight, 1}));
            drawers.back()->properties.Set("_Color", quad.color);
            drawers.back()->state = quad.state;
        }
        RenderPipeline::Render(*device);
        const Pixel pixel = PixelAt(ReadScreen(), kWidth / 2, kHeight / 2);
        for (int channel = 0; channel < 4; ++channel) {
            // Half of 255 is 127.5, which may be stored as 127 or 128, hence the tolerance of one.
            EXPECT_NEAR(pixel[channel], c.expected[channel], 1)
                << c.name << ", channel " << channel;
        }
        for (MeshDrawer* drawer : drawers) {
            DestroyImmediate(&drawer->gameObject());
        }
    }
}

TEST_F(GlDrawing, APointSampledTextureShowsItsUploadsWithTheFirstRowAtTheBottom) {
    // The same uploads on the recording device give the texels the picture must show.
    const TextureSettings settings{.width = 4, .height = 2, .filter = TextureFilter::Point};
    std::vector<std::uint8_t> texels;
    for (int i = 0; i < settings.width * settings.height; ++i) {
        const auto step = static_cast<std::uint8_t>(i);
        // Each texel gets a colour of its own, so a swapped or shifted one shows. The last step,
        // 7, gives 210, 110 and 49, so no value leaves the range of a byte.
        texels.insert(texels.end(), {static_cast<std::uint8_t>(30 * step),
                                     static_cast<std::uint8_t>(250 - 20 * step),
                                     static_cast<std::uint8_t>(7 * step), 255});
    }
    // Column 1, row 1, two wide and one high: texels 5 and 6 of the eight.
    const PixelRect region{1, 1, 2, 1};
    const std::vector<std::uint8_t> changed{250, 0, 0, 255, 0, 250, 0, 255};
    RecordingRenderDevice recorder;
    const TextureHandle expected = recorder.CreateTexture(settings);
    recorder.UploadTexture(expected, texels);
    recorder.UploadTextureRegion(expected, region, changed);
    const TextureHandle texture = device->CreateTexture(settings);
    device->UploadTexture(texture, texels);
    device->UploadTextureRegion(texture, region, changed);

    AddCamera(true);
    AddQuad(Testing::TextureShader(), {0, 0, 0}, {kWidth, kHeight, 1})
        ->properties.Set("_MainTex", texture);
    RenderPipeline::Render(*device);
    const RgbaImage image = ReadScreen();

    const std::vector<std::uint8_t>& want = recorder.texture(expected)->texels;
    // Texel (1, 1) is number 1 * 4 + 1 = 5 and has four bytes. Its red was 150 before the region
    // upload, so 250 proves that the reference itself has changed.
    EXPECT_EQ(want[4 * 5], 250) << "the region's first texel is (1, 1)";
    // Samples are taken at the middle of each texel's block, away from its edges. On a screen of
    // 64 × 48 a block is 16 × 24 pixels, and texel (1, 1) is read at (24, 36).
    const int texelWidth = kWidth / settings.width;
    const int texelHeight = kHeight / settings.height;
    for (int y = 0; y < settings.height; ++y) {
        for (int x = 0; x < settings.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * settings.width + x) * 4;
            const Pixel texel{want[at], want[at + 1], want[at + 2], want[at + 3]};
            EXPECT_EQ(
                PixelAt(image, x * texelWidth + texelWidth / 2, y * texelHeight + texelHeight / 2),
                texel)
                << "texel " << x << ", " << y;
        }
    }
}

TEST_F(GlDrawing, AnSrgbTextureIsReadAsLinearValues) {
    // Four bytes are a single texel, so the whole screen shows one value.
    const std::vector<std::uint8_t> gray{188, 188, 188, 255};
    const TextureHandle texture = device->CreateTexture({.srgb = true});
    device->UploadTexture(texture, gray);
    AddCamera(true);
    AddQuad(Testing::TextureShader(), {0, 0, 0}, {kWidth, kHeight, 1})
        ->properties.Set("_MainTex", texture);
    RenderPipeline::Render(*device);
    // sRGB 188 is 0.50 in linear terms; the framebuffer stores that value as it is.
    const Pixel pixel = PixelAt(ReadScreen(), kWidth / 2, kHeight / 2);
    EXPECT_NEAR(pixel[0], 128, 1);
    // The sRGB curve applies to the colour channels only; alpha is linear already.
    EXPECT_EQ(pixel[3], 255);
}

TEST_F(GlDrawing, AShaderThatDoesNotBuildGivesAnErrorNamingItsStageAndTheLog) {
    const ShaderSource good = Testing::ColorShader();
    struct Case {
        ShaderSource source;
        std::string stage;
    };
    // Each source takes its other stage from the working shader, so the error can come only from
    // the part that was replaced.
    const std::vector<Case> cases{
        {{"broken vertex", "#version 330 core\nvoid main() { gl_Position = nothing; }",
          good.fragment},
         "the vertex stage does not compile"},
        {{"broken fragment", good.vertex, "#version 330 core\nout vec4 f;\nvoid main() { f = ; }"},
         "the fragment stage does not compile"},
        // Each stage compiles, but the fragment stage has no entry point.
        {{"no entry point", good.vertex,
          "#version 330 core\nout vec4 f;\nvoid shade() { f = vec4(1); }"},
         "the stages do not link"},
    };
    for (const Case& c : cases) {
        const auto program = device->CreateProgram(c.source);
        // Must stop the test if the program builds after all, because Error() is read next.
        ASSERT_FALSE(program) << c.source.name;
        const std::string prefix = "Shader '" + c.source.name + "': " + c.stage + ": ";
        // rfind with position 0 tries only the start of the text, so 0 means that the error begins
        // with the prefix.
        EXPECT_EQ(program.Error().rfind(prefix, 0), 0u) << program.Error();
        // The log's wording depends on the driver, so only its presence is checked.
        EXPECT_GT(program.Error().size(), prefix.size()) << "the compiler's log follows";
    }
    EXPECT_TRUE(device->CreateProgram(good)) << "the device goes on working";
}

}  // namespace
}  // namespace engine
