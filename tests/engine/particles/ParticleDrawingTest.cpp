#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "OffscreenGlTest.h"
#include "PngScreenshot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/platform/FileResources.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Shader.h"
#include "engine/services/ResourcePaths.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

bool Near(const Pixel& pixel, const Pixel& expected, int tolerance) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(pixel[i] - expected[i]) > tolerance) {
            return false;
        }
    }
    return true;
}

// The game's shaders from the assets beside the test program; an orthographic camera at the
// origin's depth: one world unit is one pixel, the screen's centre is the origin.
class ParticleDrawing : public Testing::OffscreenGlTest {
protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        Services::SetResources(std::make_shared<FileResources>(ResourcePaths::BesideExecutable()));
        Shader::ClearCache();
    }
    void TearDown() override {
        Shader::ClearCache();
        Services::SetResources(nullptr);
        OffscreenGlTest::TearDown();
    }
};

TEST_F(ParticleDrawing, ABurstShowsItsStartColourAroundWhereItWasPlayedOverTheBackground) {
    Camera* camera = Testing::AddCamera("main", {0, 0, -10});
    camera->orthographic = true;
    camera->orthographicSize = kHeight / 2.0f;
    camera->backgroundColor = {0.05f, 0.05f, 0.08f, 1};

    // Up and left of the centre, so that a mirrored or upside-down picture misses it.
    Random::InitState(3);
    GameObject* burst = GameObject::Create("burst");
    burst->transform().SetPosition({-14, 8, 0});
    auto* system = burst->AddComponent<ParticleSystem>();
    system->burstCount = 40;
    system->startSpeed = {8, 20};
    system->startSize = {5, 6};
    system->startLifetime = {2, 2};
    system->startColor = {1, 0.6f, 0, 1};
    burst->AddComponent<ParticleSystemRenderer>();
    Frame(0.25);  // the engine's first frame takes no time
    system->Play();
    Frame(0.25);

    RenderPipeline::Render(*device);
    const RgbaImage screen = ReadScreen();
    EXPECT_EQ(Testing::WritePng(screen, Testing::TestOutputFolder() / "particles.png"), "");

    const Pixel orange{255, 153, 0, 255};
    const Pixel background{13, 13, 20, 255};
    const int emitX = kWidth / 2 - 14;
    const int emitY = kHeight / 2 + 8;
    int orangeNear = 0;
    int touchedFar = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Pixel pixel = PixelAt(screen, x, y);
            // After 0.25 s at 20 units a second at most, a particle's centre is within 5 units.
            const double distance = std::hypot(x - emitX, y - emitY);
            if (distance <= 10 && Near(pixel, orange, 12)) {
                ++orangeNear;
            }
            if (distance > 12 && !Near(pixel, background, 2)) {
                ++touchedFar;
            }
        }
    }
    EXPECT_GE(orangeNear, 30) << "particles of the start colour around the emission point";
    EXPECT_EQ(touchedFar, 0) << "nothing drawn away from the burst";
}

}  // namespace
}  // namespace engine
