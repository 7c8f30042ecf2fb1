/*
 * Renders a small burst through RenderPipeline into a recording device and inspects the draw
 * commands and mesh data it kept. The fixture sets up the camera, the emitter and the shaders; a
 * test plays the system and calls Draws to get the commands of one render. The particles rest and
 * have one fixed size, so corner positions can be worked out by hand.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "EngineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileResources.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Shader.h"
#include "engine/services/ResourcePaths.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

// Two resting particles of size 2 at (1, 2, 3), seen by a camera turned a quarter round y;
// the shaders are the game's, from the assets beside the test program.
class ParticleSystemRendererTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Services::SetResources(std::make_shared<FileResources>(ResourcePaths::BesideExecutable()));
        Shader::ClearCache();
        Screen::Set(320, 200, 96);
        camera = Testing::AddCamera("main", {0, 0, -10});
        GameObject* burst = GameObject::Create("burst");
        burst->transform().SetPosition({1, 2, 3});
        system = burst->AddComponent<ParticleSystem>();
        system->burstCount = 2;
        system->startSpeed = {0, 0};
        system->startSize = {2, 2};
        system->startColor = {1, 0.5f, 0, 1};
        burst->AddComponent<ParticleSystemRenderer>();
        Frame(0.25);  // the engine's first frame takes no time
    }
    void TearDown() override {
        // Drops the cached shaders before the resources they were loaded from are taken away.
        Shader::ClearCache();
        Services::SetResources(nullptr);
        EngineTest::TearDown();
    }

    // Clears the earlier commands first, so the result holds one render only. Meshes and programs
    // can still be looked up on the device afterwards.
    std::vector<RecordingRenderDevice::DrawCommand> Draws() {
        device.ClearCommands();
        RenderPipeline::Render(device);
        return device.draws();
    }

    RecordingRenderDevice device;
    Camera* camera = nullptr;
    ParticleSystem* system = nullptr;
};

// SetUp adds the system but does not play it, so there is nothing to draw yet.
TEST_F(ParticleSystemRendererTest, NothingIsDrawnWhileNoParticleLives) {
    EXPECT_TRUE(Draws().empty());
}

TEST_F(ParticleSystemRendererTest, OneBlendedDrawHoldsAQuadPerParticleFacingTheCamera) {
    camera->transform().SetEulerAngles({0, 90, 0});
    // Play emits its burst at once, so it can be drawn without a frame in between.
    system->Play();
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].state.blend, BlendMode::Alpha);
    // Transparent quads that wrote depth would hide whatever is drawn behind them later.
    EXPECT_FALSE(draws[0].state.depthWrite);
    EXPECT_EQ(draws[0].objectToWorld, glm::mat4{1.0f}) << "the quads are made in world space";
    ASSERT_NE(device.program(draws[0].program), nullptr);
    EXPECT_EQ(device.program(draws[0].program)->name, "Particles");

    const MeshData& quads = device.mesh(draws[0].mesh)->data;
    EXPECT_EQ(device.mesh(draws[0].mesh)->usage, MeshUsage::Dynamic);
    // Two particles give 2 * 4 corners and 2 * 6 indices, two triangles for each quad.
    ASSERT_EQ(quads.positions.size(), 8u);
    EXPECT_EQ(quads.indices.size(), 12u);
    EXPECT_EQ(quads.colors, std::vector<Color>(8, Color{1, 0.5f, 0, 1}));
    // Looking along +x, the camera's right is -z: the quad spans z 4 to 2 and y 1 to 3.
    const Vector3 expected[4] = {{1, 1, 4}, {1, 1, 2}, {1, 3, 2}, {1, 3, 4}};
    // Checks the first quad, whose corners run from the lower left to the lower right, upper right
    // and upper left as the camera sees them.
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_LT(glm::distance(quads.positions[corner], expected[corner]), 1e-5f)
            << "corner " << corner;
    }
}

TEST_F(ParticleSystemRendererTest, TheMeshIsRewrittenAsParticlesComeAndGo) {
    system->startLifetime = {0.25f, 0.25f};
    system->Play();
    const MeshHandle mesh = Draws().at(0).mesh;
    // No frame has passed, so the second burst joins the first: 4 particles with 4 corners each
    // make 16 positions.
    system->Play();
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].mesh, mesh) << "one mesh, updated";
    EXPECT_EQ(device.mesh(mesh)->data.positions.size(), 16u);
    // This frame uses up the whole lifetime of 0.25 s, so all four particles die and no empty draw
    // may remain.
    Frame(0.25);
    EXPECT_TRUE(Draws().empty());
}

}  // namespace
}  // namespace engine
