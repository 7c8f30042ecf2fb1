#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "engine/services/MemoryResources.h"
#include "engine/ui/IFont.h"
#include "engine/ui/Image.h"

namespace engine::Testing {
namespace {

// Renders a line half the pixel size wide a character and the pixel size high, in white;
// refuses texts that start with '!'.
class FakeFont final : public IFont {
public:
    LoadResult<RgbaImage> Render(const std::string& text, int pixelSize) override {
        renders.push_back(text + " at " + std::to_string(pixelSize));
        if (text.starts_with('!')) {
            return LoadResult<RgbaImage>::Failure("the fake font cannot render \"" + text + "\"");
        }
        const int width = static_cast<int>(text.size()) * pixelSize / 2;
        RgbaImage image{width, pixelSize, {}};
        image.bytes.assign(static_cast<std::size_t>(width) * pixelSize * 4, 255);
        return LoadResult<RgbaImage>::Success(std::move(image));
    }
    std::vector<std::string> renders;
};

// Counts what a frame makes or rewrites on the device it stands in front of.
class CountingDevice final : public IRenderDevice {
public:
    TextureHandle CreateTexture(const TextureSettings& settings) override {
        ++made;
        return target.CreateTexture(settings);
    }
    void UploadTexture(TextureHandle texture, std::span<const std::uint8_t> rgba) override {
        ++made;
        target.UploadTexture(texture, rgba);
    }
    void UploadTextureRegion(TextureHandle texture, const PixelRect& region,
                             std::span<const std::uint8_t> rgba) override {
        ++made;
        target.UploadTextureRegion(texture, region, rgba);
    }
    void DestroyTexture(TextureHandle texture) override { target.DestroyTexture(texture); }
    MeshHandle CreateMesh(const MeshData& data, MeshUsage usage) override {
        ++made;
        return target.CreateMesh(data, usage);
    }
    void UpdateMesh(MeshHandle mesh, const MeshData& data) override {
        ++made;
        target.UpdateMesh(mesh, data);
    }
    void DestroyMesh(MeshHandle mesh) override { target.DestroyMesh(mesh); }
    LoadResult<ProgramHandle> CreateProgram(const ShaderSource& source) override {
        return target.CreateProgram(source);
    }
    void DestroyProgram(ProgramHandle program) override { target.DestroyProgram(program); }
    void SetView(const RenderView& view) override { target.SetView(view); }
    void Clear(const std::optional<Color>& color, bool depth) override {
        target.Clear(color, depth);
    }
    void Draw(const DrawCall& call) override { target.Draw(call); }
    RgbaImage ReadPixels(const PixelRect& region) override { return target.ReadPixels(region); }

    RecordingRenderDevice target;
    int made = 0;  // textures and meshes made, uploaded or rewritten
};

// An overlay canvas on a 1280 × 720 screen with the fake font, drawn on a counting device.
class Texts : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto resources = std::make_shared<MemoryResources>();
        resources->AddText("Shaders/Unlit.vert", "vertex");
        resources->AddText("Shaders/Unlit.frag", "fragment");
        Services::SetResources(resources);
        Shader::ClearCache();
        Text::InstallFont(font);
        canvas = &MakeCanvas("canvas");
    }
    void TearDown() override {
        Text::InstallFont(nullptr);
        Shader::ClearCache();
        Services::SetResources(nullptr);
        UiTest::TearDown();
    }

    Text& AddText(const char* name, const std::string& text, float x, float y, float width,
                  float height) {
        Text& added = *MakePanel(name, canvas->transform(), x, y, width, height)
                           .gameObject()
                           .AddComponent<Text>();
        added.SetText(text);
        return added;
    }

    // The renders of the fake font during one frame.
    std::vector<std::string> Frame() {
        font->renders.clear();
        device.target.ClearCommands();
        RenderPipeline::Render(device);
        return font->renders;
    }

    std::shared_ptr<FakeFont> font = std::make_shared<FakeFont>();
    CountingDevice device;
    Canvas* canvas = nullptr;
};

using Renders = std::vector<std::string>;

TEST_F(Texts, GlyphsAreRenderedAgainOnlyWhenTheTextItsSizeOrTheFontChanges) {
    Text& text = AddText("count", "12", 0, 0, 100, 50);
    EXPECT_EQ(Frame(), (Renders{"12 at 32"}));
    EXPECT_EQ(Frame(), Renders{});

    const struct {
        const char* name;
        std::function<void()> change;
        Renders renders;
    } steps[] = {
        {"the same text again", [&] { text.SetText("12"); }, {}},
        {"a colour",
         [&] {
             text.color = {1, 0, 0, 1};
         },
         {}},
        {"a new text", [&] { text.SetText("345"); }, {"345 at 32"}},
        {"a font size", [&] { text.fontSize = 20; }, {"345 at 20"}},
        {"a scaled canvas", [&] { canvas->scaleFactor = 1.5f; }, {"345 at 30"}},
        {"another font", [&] { Text::InstallFont(std::make_shared<FakeFont>()); }, {}},
        {"this font again", [&] { Text::InstallFont(font); }, {"345 at 30"}},
        {"a moved rectangle",
         [&] {
             text.rectTransform().SetAnchoredPosition({10, 10});
         },
         {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(Frame(), step.renders);
        EXPECT_EQ(device.target.draws().size(), 1u);
    }
}

TEST_F(Texts, ATextIsCentredOnWholePixelsOfItsRectangleInItsColour) {
    // "123" at 20 pixels: 30 × 20 pixels in a 101 × 41 rectangle from (40, 60).
    Text& text = AddText("digits", "123", 40, 60, 101, 41);
    text.fontSize = 20;
    text.color = {0, 1, 0, 0.5f};
    Frame();
    ASSERT_EQ(device.target.draws().size(), 1u);
    const RecordingRenderDevice::DrawCommand draw = device.target.draws()[0];
    const auto* mesh = device.target.mesh(draw.mesh);
    ASSERT_NE(mesh, nullptr);
    // The rectangle's pivot is its lower left corner: (101 - 30) / 2 and (41 - 20) / 2,
    // rounded to whole pixels, halves up.
    EXPECT_EQ(mesh->data.positions[0], (Vector3{36, 11, 0}));
    EXPECT_EQ(mesh->data.positions[2], (Vector3{66, 31, 0}));
    EXPECT_EQ(mesh->data.colors[0], (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(Vector3(draw.objectToWorld[3]), (Vector3{40, 60, 0}));
    EXPECT_EQ(draw.state.blend, BlendMode::Alpha);
}

TEST_F(Texts, NothingIsDrawnWithoutTextOrFontAndAFailedRenderIsReportedOnce) {
    Text& text = AddText("status", "", 0, 0, 100, 50);
    EXPECT_EQ(Frame(), Renders{}) << "an empty text";
    EXPECT_TRUE(device.target.draws().empty());

    text.SetText("!bad");
    EXPECT_EQ(Frame(), Renders{"!bad at 32"});
    EXPECT_TRUE(device.target.draws().empty());
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_NE(logger->errors[0].find("status"), std::string::npos) << logger->errors[0];
    EXPECT_NE(logger->errors[0].find("!bad"), std::string::npos) << logger->errors[0];
    EXPECT_EQ(Frame(), Renders{});
    EXPECT_EQ(logger->errors.size(), 1u);

    text.SetText("ok");
    Frame();
    EXPECT_EQ(device.target.draws().size(), 1u);
    Text::InstallFont(nullptr);
    Frame();
    EXPECT_TRUE(device.target.draws().empty()) << "without a font";
    text.fontSize = 0;
    Text::InstallFont(font);
    EXPECT_EQ(Frame(), Renders{}) << "a size of 0";
    EXPECT_TRUE(device.target.draws().empty());
}

TEST_F(Texts, AnUnchangedInterfaceMakesNothingOnTheDeviceFrameAfterFrame) {
    // A ring of images and a field of texts, as the colour wheel and the spot views make.
    for (int i = 0; i < 24; ++i) {
        Image& image =
            *MakePanel("led", canvas->transform(), 10.0f * static_cast<float>(i), 0, 8, 8)
                 .gameObject()
                 .AddComponent<Image>();
        image.color = {1, 0, 0, 1};
    }
    for (int i = 0; i < 200; ++i) {
        AddText("spot", std::to_string(i % 9), 5.0f * static_cast<float>(i), 100, 20, 20);
    }
    Frame();
    EXPECT_GT(device.made, 0);
    device.made = 0;
    Frame();
    Frame();
    EXPECT_EQ(device.made, 0);
    EXPECT_EQ(device.target.draws().size(), 224u);
}

}  // namespace
}  // namespace engine::Testing
