/*
 * Draws one sprite tinted by an AudioMuteVB through the real render pipeline and reads its middle
 * pixel back, first with music on and then with music off. SetUp builds the camera, the sprite and
 * the view; DrawnCentre runs a frame, renders it, saves a screenshot and returns the pixel.
 * Without a device SetUp stops early, so the test has to check for one itself before it draws.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "OffscreenGlTest.h"
#include "PngScreenshot.h"
#include "engine/core/World.h"
#include "engine/platform/FileResources.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Services.h"
#include "game/model/StoredVariable.h"
#include "game/model/Vars.h"
#include "game/views/audio/AudioMuteVB.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;

// A white music switch, 16 pixels square in the middle of the screen, tinted by its view.
class AudioMuteVBOnScreen : public engine::Testing::OffscreenGlTest {
protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        if (!device) {
            return;
        }
        engine::Services::SetResources(
            std::make_shared<engine::FileResources>(TINTWAVE_ASSETS_DIR));
        engine::Shader::ClearCache();
        Skein::DataStore::Instance().Clear();
        engine::Testing::AddPixelCamera(kHeight);

        engine::GameObject* object = engine::GameObject::Create("MusicSwitch");
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        // Two texels at 0.125 a unit give 2 / 0.125 = 16 units a side.
        sprite->sprite = std::make_shared<engine::Sprite>(
            engine::Sprite{engine::Texture2D::whiteTexture(), {0, 0, 2, 2}, 0.125f});
        // The path and colours are set before EndConstruction, so the view has them when it
        // starts.
        engine::World::Instance().BeginConstruction();
        auto* view = object->AddComponent<AudioMuteVB>();
        view->dataPath = MusicDataPaths::MUSIC_DISABLED;
        view->onColor = {0.2f, 0.8f, 0.4f, 1};
        view->offColor = {0.4f, 0.4f, 0.4f, 1};
        engine::World::Instance().EndConstruction();
    }
    void TearDown() override {
        // The stored variables and the data store are shared by the whole process: a flag left in
        // them would reach the next test.
        StoredVariable::ForgetAllForTests();
        Skein::DataStore::Instance().Clear();
        engine::Shader::ClearCache();
        engine::Services::SetResources(nullptr);
        OffscreenGlTest::TearDown();
    }

    Pixel DrawnCentre(const char* screenshot) {
        Frame();
        engine::RenderPipeline::Render(*device);
        const engine::RgbaImage image = ReadScreen();
        EXPECT_EQ(
            engine::Testing::WritePng(image, engine::Testing::TestOutputFolder() / screenshot), "");
        // A corner pixel must keep the black background, which shows that the tint stays on the
        // sprite.
        EXPECT_EQ(PixelAt(image, 4, 4), (Pixel{0, 0, 0, 255})) << "outside the switch";
        return PixelAt(image, kWidth / 2, kHeight / 2);
    }
};

TEST_F(AudioMuteVBOnScreen, TheSwitchShowsWhetherMusicPlays) {
    if (!device) {
        GTEST_SKIP() << "no OpenGL context";
    }
    // 0.4 * 255 = 102 in each channel.
    EXPECT_EQ(DrawnCentre("music-switch-on.png"), (Pixel{102, 102, 102, 255}))
        << "music on: the off colour of a switch that turns it off";
    // The view is not rebuilt, so it must follow the change itself: 0.2, 0.8 and 0.4 become 51,
    // 204 and 102.
    Vars::SetMusicDisabled(true);
    EXPECT_EQ(DrawnCentre("music-switch-off.png"), (Pixel{51, 204, 102, 255}));
}

}  // namespace
