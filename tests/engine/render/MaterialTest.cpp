/*
 * Sets and reads material properties by name, without a device or a drawn frame. A name holds one
 * value of one kind, and reading it as another kind gives that kind's default. Copying a material
 * separates the values and the render state, while shader and textures stay shared objects.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

TEST(Material, UnsetPropertiesGiveTheirDefaultsAndANameTakesItsLastKind) {
    Material material(nullptr);
    EXPECT_FALSE(material.HasProperty("_Value"));
    EXPECT_EQ(material.GetFloat("_Value"), 0.0f);
    // An unset colour is opaque white, unlike the float and the vector, which are zero.
    EXPECT_EQ(material.GetColor("_Value"), (Color{1, 1, 1, 1}));
    EXPECT_EQ(material.GetVector("_Value"), (Vector4{0, 0, 0, 0}));
    EXPECT_EQ(material.GetTexture("_Value"), nullptr);

    auto texture = std::make_shared<Texture2D>(1, 1, TextureSettings{});
    material.SetTexture("_Value", texture);
    EXPECT_TRUE(material.HasProperty("_Value"));
    EXPECT_EQ(material.GetTexture("_Value"), texture);
    material.SetFloat("_Value", 2.5f);
    EXPECT_EQ(material.GetFloat("_Value"), 2.5f);
    EXPECT_EQ(material.GetTexture("_Value"), nullptr) << "the float replaced the texture";
    EXPECT_EQ(material.GetColor("_Value"), (Color{1, 1, 1, 1})) << "a float is no colour";
    // A null texture is still a value: it replaces the float, so GetFloat falls back to 0, and the
    // name stays set.
    material.SetTexture("_Value", nullptr);
    EXPECT_TRUE(material.HasProperty("_Value")) << "set, to no texture";
    EXPECT_EQ(material.GetFloat("_Value"), 0.0f);
}

TEST(Material, ACopyHasItsOwnValuesAndSharesShaderAndTextures) {
    auto shader = std::make_shared<Shader>(ShaderSource{"flat", "", ""});
    auto texture = std::make_shared<Texture2D>(2, 2, TextureSettings{});
    Material original(shader);
    original.SetFloat("_Scale", 1);
    original.SetColor("_Color", {1, 0, 0, 1});
    original.SetVector("_Offset", {1, 2, 3, 4});
    original.SetTexture("_MainTex", texture);
    original.renderState.blend = BlendMode::Alpha;

    Material copy = original;
    copy.SetFloat("_Scale", 2);
    copy.SetColor("_Color", {0, 1, 0, 1});
    copy.SetVector("_Offset", {5, 6, 7, 8});
    copy.SetTexture("_MainTex", nullptr);
    // Adds a name the original never had, to show that the set of names is separate too.
    copy.SetFloat("_Extra", 3);
    copy.renderState.depthWrite = false;

    EXPECT_EQ(original.GetFloat("_Scale"), 1.0f);
    EXPECT_EQ(original.GetColor("_Color"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(original.GetVector("_Offset"), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(original.GetTexture("_MainTex"), texture);
    EXPECT_FALSE(original.HasProperty("_Extra"));
    // Keeps the blend mode set before the copy, and the copy's change of depthWrite has not
    // reached it.
    EXPECT_EQ(original.renderState, (RenderState{BlendMode::Alpha, true, true}));

    // Taken after the first copy dropped its texture, so it also shows that the original still
    // holds its own.
    const Material second = original;
    EXPECT_EQ(second.shader(), shader);
    EXPECT_EQ(second.GetTexture("_MainTex"), texture) << "the same texture object";
    EXPECT_EQ(copy.shader(), shader);
}

}  // namespace
}  // namespace engine
