#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenGlTest.h"
#include "PngScreenshot.h"
#include "engine/core/Transform.h"
#include "engine/platform/FileResources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/services/MemoryResources.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

// The game's shaders from the source tree's assets; an orthographic camera that sees one
// world unit a pixel, with the origin at the screen's centre, over a black background.
class GlRenderObjects : public Testing::OffscreenGlTest {
protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        Services::SetResources(std::make_shared<FileResources>(TINTWAVE_ASSETS_DIR));
        Shader::ClearCache();
        Testing::AddPixelCamera(kHeight);
    }
    void TearDown() override {
        Shader::ClearCache();
        Services::SetResources(nullptr);
        OffscreenGlTest::TearDown();
    }

    // An object at the screen's centre, `size` pixels square.
    static GameObject* AddObject(float size) {
        GameObject* object = GameObject::Create("drawn");
        object->transform().SetLocalScale({size, size, 1});
        return object;
    }

    RgbaImage DrawFrame() {
        RenderPipeline::Render(*device);
        return ReadScreen();
    }
};

TEST_F(GlRenderObjects, ATexturedQuadShowsEachTexelUnfilteredWithRowZeroAtTheBottom) {
    const std::array<Pixel, 4> texels{{
        {255, 0, 0, 255},    // (0, 0): bottom left
        {0, 255, 0, 255},    // (1, 0): bottom right
        {0, 0, 255, 255},    // (0, 1): top left
        {255, 255, 0, 255},  // (1, 1): top right
    }};
    auto texture = std::make_shared<Texture2D>(
        2, 2, TextureSettings{.filter = TextureFilter::Point, .wrap = TextureWrap::Clamp});
    for (int i = 0; i < 4; ++i) {
        const Pixel& texel = texels[i];
        texture->SetPixel(i % 2, i / 2,
                          {texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f, 1});
    }
    texture->Apply();
    auto material = std::make_shared<Material>(Shader::Find("Unlit"));
    material->SetTexture("_MainTex", texture);
    material->SetColor("_Color", {1, 1, 1, 1});
    auto* renderer = AddObject(32)->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Quad();
    renderer->SetMaterial(material);

    const RgbaImage image = DrawFrame();
    const auto path = Testing::TestOutputFolder() / "render-objects.png";
    EXPECT_EQ(Testing::WritePng(image, path), "");
    EXPECT_TRUE(logger->errors.empty()) << logger->errors.front();

    // The quad covers columns 16 to 47 and rows 8 to 39 from the bottom; each quarter is
    // 16 pixels square and every one of its pixels is its texel exactly.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool inQuad = x >= 16 && x < 48 && y >= 8 && y < 40;
            const Pixel expected =
                inQuad ? texels[(x - 16) / 16 + 2 * ((y - 8) / 16)] : Pixel{0, 0, 0, 255};
            ASSERT_EQ(PixelAt(image, x, y), expected) << "at " << x << ", " << y;
        }
    }

    // Rows applied later reach the screen on the next frame.
    texture->SetPixel(0, 1, {1, 1, 1, 1});
    texture->ApplyRows(1, 1);
    const RgbaImage changed = DrawFrame();
    EXPECT_EQ(PixelAt(changed, 20, 36), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt(changed, 20, 12), texels[0]);
}

TEST_F(GlRenderObjects, ACameraDrawsInsideItsViewportAndTheBarsAroundItAreCleared) {
    Camera* camera = Camera::main();
    auto* quad = AddObject(16)->AddComponent<MeshRenderer>();
    quad->mesh = Mesh::Quad();
    quad->SetMaterial(std::make_shared<Material>(Shader::Find("Unlit")));
    quad->material().SetTexture("_MainTex", Texture2D::whiteTexture());
    quad->material().SetColor("_Color", {1, 0, 0, 1});
    // A full-screen frame in white first: the bars must not keep it.
    camera->backgroundColor = {1, 1, 1, 1};
    DrawFrame();

    // The middle half of the screen's width: 32 × 48 pixels from column 16, seeing 32 × 48
    // world units, so the 16-unit quad covers columns 24 to 39 and rows 16 to 31.
    camera->rect = {0.25f, 0, 0.5f, 1};
    camera->backgroundColor = {0, 1, 0, 1};
    const RgbaImage image = DrawFrame();
    EXPECT_EQ(Testing::WritePng(image, Testing::TestOutputFolder() / "render-viewport.png"), "");
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool inViewport = x >= 16 && x < 48;
            const bool inQuad = x >= 24 && x < 40 && y >= 16 && y < 32;
            const Pixel expected = inQuad       ? Pixel{255, 0, 0, 255}
                                   : inViewport ? Pixel{0, 255, 0, 255}
                                                : Pixel{0, 0, 0, 255};
            ASSERT_EQ(PixelAt(image, x, y), expected) << "at " << x << ", " << y;
        }
    }
}

TEST_F(GlRenderObjects, ASpriteIsBlendedOverWhatIsDrawnTintedByItsColour) {
    auto texture =
        std::make_shared<Texture2D>(4, 2, TextureSettings{.filter = TextureFilter::Point});
    for (int y = 0; y < 2; ++y) {
        texture->SetPixel(2, y, {1, 1, 1, 1});
        texture->SetPixel(3, y, {0, 1, 1, 1});
    }
    texture->Apply();
    auto* behind = AddObject(kHeight)->AddComponent<MeshRenderer>();
    behind->mesh = Mesh::Quad();
    behind->SetMaterial(std::make_shared<Material>(Shader::Find("Unlit")));
    behind->material().SetTexture("_MainTex", Texture2D::whiteTexture());
    behind->material().SetColor("_Color", {0, 0, 1, 1});
    behind->transform().SetPosition({0, 0, 1});

    // The right half of the texture, 2 × 2 texels at 1/8 unit each: 16 pixels square.
    auto* sprite = GameObject::Create("marker")->AddComponent<SpriteRenderer>();
    sprite->sprite = std::make_shared<Sprite>(Sprite{texture, {2, 0, 2, 2}, 0.125f});
    sprite->color = {1, 0, 0, 0.6f};

    const RgbaImage image = DrawFrame();
    EXPECT_EQ(Testing::WritePng(image, Testing::TestOutputFolder() / "render-sprite.png"), "");
    EXPECT_TRUE(logger->errors.empty()) << logger->errors.front();
    // Red at 0.6 over blue where the texel is white; where it is cyan the tint leaves no red.
    EXPECT_EQ(PixelAt(image, 28, 24), (Pixel{153, 0, 102, 255}));
    EXPECT_EQ(PixelAt(image, 35, 24), (Pixel{0, 0, 102, 255}));
    EXPECT_EQ(PixelAt(image, 23, 24), (Pixel{0, 0, 255, 255})) << "outside the sprite";
}

TEST_F(GlRenderObjects, AShaderThatDoesNotCompileDrawsNothingAndIsReportedOnce) {
    auto resources = std::make_shared<MemoryResources>();
    resources->AddText("Shaders/Broken.vert", Testing::kVertexShader);
    resources->AddText("Shaders/Broken.frag", "#version 330 core\nvoid main() { oops; }");
    Services::SetResources(resources);
    auto* renderer = AddObject(32)->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Quad();
    renderer->SetMaterial(std::make_shared<Material>(Shader::Find("Broken")));

    DrawFrame();
    const RgbaImage image = DrawFrame();
    EXPECT_EQ(PixelAt(image, 32, 24), (Pixel{0, 0, 0, 255}));
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_NE(logger->errors[0].find("Broken"), std::string::npos) << logger->errors[0];
}

}  // namespace
}  // namespace engine
