#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenGlTest.h"
#include "PngScreenshot.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/FileResources.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlRenderDevice.h"
#include "engine/services/ResourcePaths.h"
#include "game/GameTestSupport.h"
#include "game/controllers/level/ShippedPalettes.h"
#include "game/model/Vars.h"
#include "game/views/markers/WrongParticleView.h"
#include "scenes/GameSceneParts.h"
#include "scenes/GameScenes.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;

constexpr int kWidth = 512;
constexpr int kHeight = 256;
constexpr double kFrame = 1.0 / 60.0;
// A row of seven spots across the middle of the screen, four pixels a world unit: the right
// guess's effect at spot 1, the wrong guess's at spot 5, far enough apart not to meet.
constexpr int kSpots = 7;
constexpr float kSpot = 16;
constexpr int kRightSpot = 1;
constexpr int kWrongSpot = 5;
constexpr int kPixelsPerUnit = 4;

// The game scene's reveal effects and wrong-guess marker over the plain backdrop, without
// the board, drawn into a hidden window of SDL's offscreen driver.
class GuessEffectsLook : public GameTesting::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        std::string error;
        window_ = engine::Testing::OpenOffscreenWindow(kWidth, kHeight, error);
        if (!window_) {
            GTEST_SKIP() << "No OpenGL context under the offscreen driver: " << error;
        }
        device_ = std::make_unique<engine::GlRenderDevice>();
        engine::Services::SetResources(
            std::make_shared<engine::FileResources>(engine::ResourcePaths::BesideExecutable()));
        engine::Shader::ClearCache();
        engine::Camera* camera = engine::Testing::AddCamera("main", {0, 0, -100});
        camera->orthographic = true;
        camera->orthographicSize = static_cast<float>(kHeight) / (2 * kPixelsPerUnit);
        camera->backgroundColor = GameScenes::kBackground;
        engine::World::Instance().BeginConstruction();
        scenes::BuildWrongGuessMarker();
        scenes::AddRevealEffects();
        engine::World::Instance().EndConstruction();
        Vars::SetBoardDimensions(
            {{{0, 0, 0}, {kSpots * kSpot / 2, kSpot / 2, 0}}, {kSpot, kSpot}, kSpots, 1});
        // The pool has effects ready.
        Frames(3);
    }
    void TearDown() override {
        engine::Shader::ClearCache();
        device_.reset();
        window_.reset();
        GameTest::TearDown();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame(kFrame);
            engine::RenderPipeline::Render(*device_);
        }
    }

    // A right guess at kRightSpot and a wrong one at kWrongSpot, both with `colour`, as the
    // board and the input side start them; `frames` frames on, the screen.
    engine::RgbaImage BothGuesses(const engine::Color& colour, int frames) {
        std::vector<SpotData> spots;
        for (int c = 0; c < kSpots; ++c) {
            spots.push_back({false, colour, 0, c});
        }
        Vars::SetBoard(std::make_shared<BoardState>(Grid<SpotData>(kSpots, 1, std::move(spots))));
        auto states = std::make_shared<SpotStateGrid>(kSpots, 1);
        for (int c = 0; c < kSpots; ++c) {
            states->At(0, c).isRevealed = true;
        }
        states->At(0, kRightSpot).showColor = true;
        states->At(0, kRightSpot).showColorTime = Vars::GameCurrentTime();
        Vars::SetSpotStates(states);
        Vars::SetColorSelected(colour);
        WrongParticleView::PlayAt(0, kWrongSpot);
        Frames(frames);
        return device_->ReadPixels({0, 0, kWidth, kHeight});
    }

    // Lets both effects end, and clears the right guess so that its spot can reveal again.
    void Settle() {
        Frames(60);
        Vars::SetSpotStates(std::make_shared<SpotStateGrid>(kSpots, 1));
        Frames(1);
    }

    // The screen x of a spot's centre.
    static int CentreX(int spot) {
        const float x = (static_cast<float>(spot) + 0.5f - kSpots / 2.0f) * kSpot;
        return kWidth / 2 + static_cast<int>(x * kPixelsPerUnit);
    }

    // The share of the pixels within `reach` pixels of the two spots' centres that differ
    // between the two by at least `apart` in some channel.
    static double ShareApart(const engine::RgbaImage& image, int reach, int apart) {
        int far = 0;
        int all = 0;
        for (int dy = -reach; dy < reach; ++dy) {
            for (int dx = -reach; dx < reach; ++dx) {
                const Pixel right = engine::Testing::OffscreenGlTest::PixelAt(
                    image, CentreX(kRightSpot) + dx, kHeight / 2 + dy);
                const Pixel wrong = engine::Testing::OffscreenGlTest::PixelAt(
                    image, CentreX(kWrongSpot) + dx, kHeight / 2 + dy);
                int most = 0;
                for (std::size_t k = 0; k < 3; ++k) {
                    most = std::max(most, std::abs(right[k] - wrong[k]));
                }
                far += most >= apart ? 1 : 0;
                ++all;
            }
        }
        return static_cast<double>(far) / all;
    }

private:
    std::unique_ptr<engine::SdlWindow> window_;
    std::unique_ptr<engine::GlRenderDevice> device_;
};

TEST_F(GuessEffectsLook, ARightAndAWrongGuessWithTheSameColourAreToldApartAtOnce) {
    // Around each spot (a spot either side, where the eye is), a fifth of the pixels differ by a
    // quarter of the range, from the first frames on while both play.
    constexpr int kReach = static_cast<int>(kSpot) * kPixelsPerUnit;
    constexpr int kApart = 64;
    constexpr double kFloor = 0.2;
    const auto assets = engine::ResourcePaths::BesideExecutable();
    std::vector<engine::Color> ladybird;
    for (const LevelTesting::ShippedPalette& palette : LevelTesting::ShippedPalettes(assets)) {
        if (palette.picture == "animal_ladybird") {
            ladybird = palette.colors;
        }
    }
    for (const engine::Color& colour : LevelTesting::ShippedColours(assets)) {
        const Pixel rgb = engine::ToBytes(colour);
        SCOPED_TRACE(testing::Message()
                     << "colour " << int(rgb[0]) << ", " << int(rgb[1]) << ", " << int(rgb[2]));
        const auto kept = std::find(ladybird.begin(), ladybird.end(), colour);
        for (const int frames : {3, 8}) {
            const engine::RgbaImage image = BothGuesses(colour, frames);
            // Level 1's colours are kept as screenshots.
            if (kept != ladybird.end()) {
                EXPECT_EQ(
                    engine::Testing::WritePng(
                        image, engine::Testing::TestOutputFolder() /
                                   ("guesses-ladybird-" + std::to_string(kept - ladybird.begin()) +
                                    "-" + std::to_string(frames) + "frames.png")),
                    "");
            }
            EXPECT_GE(ShareApart(image, kReach, kApart), kFloor) << "after " << frames << " frames";
            Settle();
        }
    }
}

}  // namespace
