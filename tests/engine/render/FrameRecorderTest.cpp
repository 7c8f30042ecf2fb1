/*
 * Drives a recorder placed in front of a device that notes its commands, and checks when a frame
 * is passed on and with which values. A frame is built from SetView, Clear and Draw and closed by
 * EndFrame, which returns whether the frame was drawn. One equal to the last drawn frame is held
 * back.
 */
#include "engine/render/FrameRecorder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/RecordingRenderDevice.h"

namespace engine {
namespace {

// A frame of one view, one clear and one draw of a quad with a colour, recorded through the
// recorder onto a recording device that stands for the GPU.
class FrameRecorderTest : public testing::Test {
protected:
    void SetUp() override {
        mesh = frames.CreateMesh(MeshData::Quad(), MeshUsage::Static);
        program = frames.CreateProgram({"flat", "vertex", "fragment"}).Value();
        texture = frames.CreateTexture({.width = 2, .height = 2});
        properties.Set("_Color", Color{1, 0, 0, 1});
        // Gives each test a last frame to compare with; without it the first DrawFrame of a test
        // would be drawn whatever it held.
        ASSERT_TRUE(DrawFrame()) << "the first frame is always drawn";
    }

    // Records the frame and ends it: whether the target drew it.
    bool DrawFrame(const std::function<void()>& change = {}) {
        // Emptied first, so that commands() afterwards holds this frame's commands alone. The
        // change runs before SetView, ahead of the frame's own calls.
        gpu.ClearCommands();
        if (change) {
            change();
        }
        frames.SetView({PixelRect{0, 0, 64, 48}});
        frames.Clear(Color{0, 0, 0, 1}, true);
        frames.Draw({mesh, program, &properties, objectToWorld, RenderState{}});
        const bool drawn = frames.EndFrame();
        EXPECT_EQ(gpu.commands().empty(), !drawn) << "the target saw the frame iff it was drawn";
        return drawn;
    }

    RecordingRenderDevice gpu;
    // Declared after gpu because it is built from it: members are constructed in this order and
    // destroyed in reverse.
    FrameRecorder frames{gpu};
    MeshHandle mesh;
    ProgramHandle program;
    TextureHandle texture;
    ShaderProperties properties;
    glm::mat4 objectToWorld{1.0f};
};

TEST_F(FrameRecorderTest, AFrameEqualToTheLastIsNotDrawnAgain) {
    EXPECT_FALSE(DrawFrame());
    // The second call shows that a frame held back does not disturb what the next one is compared
    // with.
    EXPECT_FALSE(DrawFrame());
}

TEST_F(FrameRecorderTest, AnyChangeOfWhatIsDrawnOrOfItsResourcesDrawsTheFrame) {
    // 16 bytes are the 2 by 2 texels of the texture at four bytes each; the region of one texel
    // below takes the first four.
    const std::array<std::uint8_t, 16> texels{};
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"a uniform value",
         [&] {
             properties.Set("_Color", Color{0, 1, 0, 1});
         }},
        {"a new uniform", [&] { properties.Set("_Scale", 2.0f); }},
        {"the object's matrix", [&] { objectToWorld[3][0] = 1; }},
        {"a texture upload", [&] { frames.UploadTexture(texture, texels); }},
        {"a region upload",
         [&] {
             frames.UploadTextureRegion(texture, {0, 0, 1, 1}, std::span(texels).first(4));
         }},
        {"a mesh update", [&] { frames.UpdateMesh(mesh, MeshData::Quad()); }},
        {"a resource made", [&] { frames.CreateTexture({.width = 1, .height = 1}); }},
        {"the window lost its picture", [&] { frames.Invalidate(); }},
    };
    // The cases share one fixture and their changes add up: the matrix stays moved, for example.
    // The second DrawFrame of each case makes the changed frame the new basis. The texture is not
    // among the draw's properties and the mesh gets the same quad again, so an upload counts as a
    // change by itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(DrawFrame(c.change));
        EXPECT_FALSE(DrawFrame()) << "and the frame after it is equal again";
    }
}

TEST_F(FrameRecorderTest, TheDrawnFrameReachesTheTargetInOrderWithItsValues) {
    DrawFrame([&] { properties.Set("_Color", Color{0, 0, 1, 1}); });
    // The view is no command of its own; it arrives inside the clear.
    ASSERT_EQ(gpu.commands().size(), 2u);
    const auto* clear = std::get_if<RecordingRenderDevice::ClearCommand>(&gpu.commands()[0]);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->view.viewport, (PixelRect{0, 0, 64, 48}));
    const auto draws = gpu.draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].mesh, mesh);
    EXPECT_EQ(*draws[0].properties.Get<Color>("_Color"), (Color{0, 0, 1, 1}));
    // The values are the ones of the draw's moment, not of the properties object later.
    properties.Set("_Color", Color{1, 1, 1, 1});
    EXPECT_TRUE(DrawFrame());
    EXPECT_EQ(*gpu.draws()[0].properties.Get<Color>("_Color"), (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace engine
