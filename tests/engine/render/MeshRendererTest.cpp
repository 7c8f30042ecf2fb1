/*
 * Places mesh renderers in a scene, draws frames onto a recording device and checks the draws that
 * arrive. A renderer joins a mesh, a material and its object's transform; the material brings the
 * shader, found by name in two text files, and the properties. Draws() yields the draw commands
 * that each test compares with what it set. Errors go to a logger whose list shows what was
 * reported and how often.
 */
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "RenderObjectsTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

class MeshRendering : public Testing::RenderObjectsTest {
protected:
    MeshRenderer* AddRenderer(std::shared_ptr<Material> material) {
        GameObject* object = GameObject::Create("quad");
        // A position away from the origin, so that a draw that ignored the transform would have a
        // different matrix.
        object->transform().SetPosition({1, 2, 3});
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::Quad();
        renderer->SetMaterial(std::move(material));
        return renderer;
    }
};

TEST_F(MeshRendering, ShadersAreReadFromTheirTwoFilesOnceAndCompiledOnce) {
    const std::shared_ptr<Shader> shader = Shader::Find("Flat");
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->name(), "Flat");
    // A second Find returns the very same object, and a second Prepare below returns the same
    // program handle, so neither reading nor compiling is repeated.
    EXPECT_EQ(Shader::Find("Flat"), shader);
    const std::optional<ProgramHandle> program = shader->Prepare(device);
    ASSERT_TRUE(program);
    EXPECT_EQ(shader->Prepare(device), program);
    const ShaderSource* source = device.program(*program);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->name, "Flat");
    EXPECT_EQ(source->vertex, Testing::kVertexShader);
    EXPECT_EQ(source->fragment, Testing::ColorShader().fragment);
    EXPECT_TRUE(logger->errors.empty());
}

TEST_F(MeshRendering, ThePropertiesReachTheDrawAtTheObjectsTransform) {
    auto texture = std::make_shared<Texture2D>(2, 1, TextureSettings{});
    // Colours one of the two pixels, so that the comparison of the device's texels further down
    // has distinct content to find.
    texture->SetPixel(1, 0, {1, 0, 0, 1});
    texture->Apply();
    auto material = std::make_shared<Material>(Shader::Find("Flat"));
    material->SetFloat("_Scale", 0.5f);
    material->SetTexture("_MainTex", texture);
    material->SetColor("_Color", {0, 1, 0, 1});
    material->SetVector("_Offset", {1, 2, 3, 4});
    material->renderState = {BlendMode::Alpha, true, false};
    MeshRenderer* renderer = AddRenderer(material);

    // Held by value, so draw, which refers into it, can still be compared after the second call to
    // Draws().
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    const RecordingRenderDevice::DrawCommand& draw = draws[0];
    EXPECT_EQ(draw.objectToWorld, renderer->transform().localToWorldMatrix());
    EXPECT_EQ(draw.state, material->renderState);
    ASSERT_NE(device.mesh(draw.mesh), nullptr);
    EXPECT_EQ(device.mesh(draw.mesh)->data, MeshData::Quad());
    ASSERT_NE(device.program(draw.program), nullptr);
    EXPECT_EQ(device.program(draw.program)->name, "Flat");

    const ShaderProperties& properties = draw.properties;
    // The four values set above and nothing else: no property is added on the way to the device.
    ASSERT_EQ(properties.properties().size(), 4u);
    EXPECT_EQ(properties.properties()[0].name, "_Scale") << "in the order they were set";
    EXPECT_EQ(*properties.Get<float>("_Scale"), 0.5f);
    EXPECT_EQ(*properties.Get<Color>("_Color"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(*properties.Get<Vector4>("_Offset"), (Vector4{1, 2, 3, 4}));
    const TextureHandle* handle = properties.Get<TextureHandle>("_MainTex");
    ASSERT_NE(handle, nullptr);
    ASSERT_NE(device.texture(*handle), nullptr);
    EXPECT_EQ(device.texture(*handle)->texels,
              std::vector<std::uint8_t>(texture->pixels().begin(), texture->pixels().end()));

    // Values set between frames reach the next draw; the same device objects are used.
    material->SetFloat("_Scale", 2);
    const auto next = Draws();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(*next[0].properties.Get<float>("_Scale"), 2.0f);
    EXPECT_EQ(next[0].mesh, draw.mesh);
    // The texture keeps its handle from frame to frame, so it is not created anew for each draw.
    EXPECT_EQ(*next[0].properties.Get<TextureHandle>("_MainTex"), *handle);
}

TEST_F(MeshRendering, AMissingShaderDrawsNothingAndIsReportedOnce) {
    MeshRenderer* missing = AddRenderer(std::make_shared<Material>(Shader::Find("Missing")));
    // Together with the line before and the one after, this makes three lookups of the same
    // missing name, yet only one error may be logged.
    AddRenderer(std::make_shared<Material>(Shader::Find("Missing")));
    EXPECT_EQ(Shader::Find("Missing"), nullptr);
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_NE(logger->errors[0].find("'Missing'"), std::string::npos) << logger->errors[0];
    EXPECT_NE(logger->errors[0].find("Shaders/Missing.vert"), std::string::npos)
        << logger->errors[0];

    EXPECT_TRUE(Draws().empty());
    // Drawn again because an error raised per frame would show only in the count after several
    // frames.
    EXPECT_TRUE(Draws().empty());
    EXPECT_EQ(logger->errors.size(), 1u);

    // A shader with only one of its files is missing too.
    resources->AddText("Shaders/Half.vert", Testing::kVertexShader);
    // Half has its vertex file but no fragment file. The error is a new one, as the name is new,
    // and it names the file that is absent. The other renderer still has its missing shader, so
    // the frame stays empty.
    missing->SetMaterial(std::make_shared<Material>(Shader::Find("Half")));
    ASSERT_EQ(logger->errors.size(), 2u);
    EXPECT_NE(logger->errors[1].find("Shaders/Half.frag"), std::string::npos) << logger->errors[1];
    EXPECT_TRUE(Draws().empty());
}

TEST_F(MeshRendering, NothingIsDrawnWithoutAMeshOrAMaterial) {
    MeshRenderer* noMesh = AddRenderer(std::make_shared<Material>(Shader::Find("Flat")));
    noMesh->mesh = nullptr;
    // A null material is allowed, like the null mesh above: both renderers are passed over without
    // an error.
    AddRenderer(nullptr);
    EXPECT_TRUE(Draws().empty());
    EXPECT_TRUE(logger->errors.empty());
}

TEST_F(MeshRendering, ARenderersOwnMaterialIsACopyUsedForItsDrawsAlone) {
    auto shared = std::make_shared<Material>(Shader::Find("Flat"));
    shared->SetColor("_Color", {1, 0, 0, 1});
    MeshRenderer* first = AddRenderer(shared);
    MeshRenderer* second = AddRenderer(shared);

    // The first call copies the shared material and puts the copy in sharedMaterial, so this
    // renderer no longer follows changes to the original. Calling material() just to read a value
    // therefore also separates it.
    Material& own = first->material();
    EXPECT_EQ(&first->material(), &own) << "made on the first call only";
    EXPECT_NE(&own, shared.get());
    EXPECT_EQ(first->sharedMaterial.get(), &own);
    own.SetColor("_Color", {0, 0, 1, 1});

    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 2u);
    // The draws come in the order in which the renderers were added: blue from the copy, red from
    // the material the second one still shares.
    EXPECT_EQ(*draws[0].properties.Get<Color>("_Color"), (Color{0, 0, 1, 1}));
    EXPECT_EQ(*draws[1].properties.Get<Color>("_Color"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(shared->GetColor("_Color"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(second->sharedMaterial, shared);

    // Setting a material again ends the copy; the next call copies the new one.
    first->SetMaterial(shared);
    EXPECT_EQ(first->sharedMaterial, shared);
    // Red and not the earlier blue: this copy is made from the material just set, and the old
    // copy's values are not kept.
    EXPECT_EQ(first->material().GetColor("_Color"), (Color{1, 0, 0, 1}));
    EXPECT_NE(first->sharedMaterial, shared);
}

}  // namespace
}  // namespace engine
