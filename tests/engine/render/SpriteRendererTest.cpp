/*
 * Checks the single draw that a SpriteRenderer issues for its sprite, as the recording device
 * keeps it: program, state, tint, texture and the quad's corners and texture coordinates. The
 * fixture supplies the shader files and one renderer without a sprite; a test sets the sprite and
 * calls Draws() for a frame.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RenderObjectsTestSupport.h"

namespace engine {
namespace {

class SpriteRendering : public Testing::RenderObjectsTest {
protected:
    void SetUp() override {
        RenderObjectsTest::SetUp();
        // The renderer's program is expected to be named "Unlit", and the base fixture adds only
        // the files of "Flat".
        resources->AddText("Shaders/Unlit.vert", Testing::kVertexShader);
        resources->AddText("Shaders/Unlit.frag", Testing::TextureShader().fragment);
        renderer = GameObject::Create("marker")->AddComponent<SpriteRenderer>();
    }

    std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(8, 4, TextureSettings{});
    SpriteRenderer* renderer = nullptr;
};

TEST_F(SpriteRendering, ASpriteIsAQuadOfItsSizeShowingItsRectangleTinted) {
    renderer->sprite = std::make_shared<Sprite>(Sprite{texture, {4, 2, 4, 2}, 2});
    renderer->color = {1, 0.5f, 0, 0.25f};

    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(device.program(draws[0].program)->name, "Unlit");
    EXPECT_EQ(draws[0].state, (RenderState{BlendMode::Alpha, true, false}));
    EXPECT_EQ(*draws[0].properties.Get<Color>("_Color"), (Color{1, 0.5f, 0, 0.25f}));
    const TextureHandle* handle = draws[0].properties.Get<TextureHandle>("_MainTex");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(device.texture(*handle)->settings, texture->settings());

    // 4 × 2 texels at 2 a unit: 2 × 1 units, centred; the upper right quarter of the texture.
    const MeshData& quad = device.mesh(draws[0].mesh)->data;
    EXPECT_EQ(quad.positions,
              (std::vector<Vector3>{{-1, -0.5f, 0}, {1, -0.5f, 0}, {1, 0.5f, 0}, {-1, 0.5f, 0}}));
    // The rectangle starts at texel (4, 2) of 8 × 4: u runs from 4/8 to 8/8, v from 2/4 to 4/4.
    EXPECT_EQ(quad.uvs, (std::vector<Vector2>{{0.5f, 0.5f}, {1, 0.5f}, {1, 1}, {0.5f, 1}}));
    EXPECT_EQ(quad.indices, MeshData::Quad().indices);

    // Another sprite reshapes the same quad.
    renderer->sprite = std::make_shared<Sprite>(Sprite{texture, {0, 0, 8, 4}, 4});
    const auto next = Draws();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].mesh, draws[0].mesh);
    // 8 × 4 texels at 4 a unit are again 2 × 1 units, so the corners stay while the texture
    // coordinates now span the whole texture.
    EXPECT_EQ(device.mesh(next[0].mesh)->data.positions,
              (std::vector<Vector3>{{-1, -0.5f, 0}, {1, -0.5f, 0}, {1, 0.5f, 0}, {-1, 0.5f, 0}}));
    EXPECT_EQ(device.mesh(next[0].mesh)->data.uvs, MeshData::Quad().uvs);
}

TEST_F(SpriteRendering, NothingIsDrawnWithoutASpriteOrItsTexture) {
    EXPECT_TRUE(Draws().empty());
    renderer->sprite = std::make_shared<Sprite>(Sprite{nullptr, {0, 0, 1, 1}, 1});
    EXPECT_TRUE(Draws().empty());
    // Both cases count as ordinary states: the renderer skips its draw without logging an error.
    EXPECT_TRUE(logger->errors.empty());
}

}  // namespace
}  // namespace engine
