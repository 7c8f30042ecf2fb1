/*
 * Draws one small level with the real shader and checks single pixels of the result. The fixture
 * sets up a camera and a quad that carries the renderer and the view. The test then fills the
 * shared Vars, raises the level-loaded event so that the view takes them up, runs a frame, renders
 * and reads the screen back. Resources, shaders and stored data are global, so they are reset
 * around the test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenGlTest.h"
#include "PngScreenshot.h"
#include "engine/platform/FileResources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Shader.h"
#include "engine/services/Services.h"
#include "game/controllers/RulesTestSupport.h"
#include "game/controllers/level/LevelController.h"
#include "game/views/board/FullBoardView.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;

// The board of a 4 x 3 level drawn by its view through the game's "Board" shader, seen by
// an orthographic camera at one world unit a pixel: each spot is 16 pixels and the board
// fills the screen.
class BoardOnScreen : public engine::Testing::OffscreenGlTest {
protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        if (!device) {
            return;
        }
        // The resources must be in place before Shader::Find below, which loads "Board" through
        // them. Clearing the cache keeps a shader from an earlier test from being returned
        // instead.
        engine::Services::SetResources(
            std::make_shared<engine::FileResources>(TINTWAVE_ASSETS_DIR));
        engine::Shader::ClearCache();
        Skein::DataStore::Instance().Clear();
        Rules::StartRules();
        engine::Camera* camera = engine::Testing::AddCamera("main", {0, 0, -10});
        camera->orthographic = true;
        // The orthographic size is half the height seen, so kHeight / 2 shows kHeight units over
        // kHeight pixels.
        camera->orthographicSize = kHeight / 2.0f;
        camera->backgroundColor = {0, 0, 0, 1};
        engine::GameObject* quad = engine::GameObject::Create("board");
        auto* renderer = quad->AddComponent<engine::MeshRenderer>();
        renderer->mesh = engine::Mesh::Quad();
        renderer->SetMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Board")));
        quad->AddComponent<FullBoardView>();
    }
    // GoogleTest calls this after an early return from SetUp too, so it can run without the rules
    // having been started.
    void TearDown() override {
        Rules::EndRules();
        Skein::DataStore::Instance().Clear();
        engine::Shader::ClearCache();
        engine::Services::SetResources(nullptr);
        OffscreenGlTest::TearDown();
    }
};

TEST_F(BoardOnScreen, TheLevelsBoardIsDrawnUprightInItsLooks) {
    const engine::Color red{0.8f, 0.2f, 0.2f, 1};
    const engine::Color blue{0.2f, 0.4f, 0.8f, 1};
    // Row 0, the top: red shown, covered, covered, blue grey. Rows 1 and 2: covered.
    std::vector<SpotData> spots;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            spots.push_back({false, c % 2 == 0 ? red : blue, r, c});
        }
    }
    // The spots were pushed row by row, matching the grid's order. The grid takes width before
    // height, while At takes row before column.
    Vars::SetBoard(std::make_shared<BoardState>(Grid<SpotData>(4, 3, std::move(spots))));
    auto grid = std::make_shared<SpotStateGrid>(4, 3);
    grid->At(0, 0).isRevealed = true;
    grid->At(0, 0).showColor = true;
    grid->At(0, 3).isRevealed = true;
    Vars::SetSpotStates(grid);
    // The list's order decides the palette index: blue is 0 and red is 1, the reverse of the
    // columns.
    Vars::SetColorsList(
        std::make_shared<std::vector<engine::Color>>(std::vector<engine::Color>{blue, red}));
    LevelController::OnLevelLoaded.Raise({0, 0});
    Frame();

    engine::RenderPipeline::Render(*device);
    const engine::RgbaImage image = ReadScreen();
    EXPECT_EQ(
        engine::Testing::WritePng(image, engine::Testing::TestOutputFolder() / "board-level.png"),
        "");
    // Spot centres, y counted from the bottom: row 0 is the top row of pixels.
    EXPECT_EQ(PixelAt(image, 8, 40), (Pixel{204, 51, 51, 255})) << "red shown, top left";
    // Pixel 56 / 16 gives column 3 and 40 / 16 gives the third row from the bottom, which is row
    // 0. That spot is revealed without showColor, hence grey.
    EXPECT_EQ(PixelAt(image, 56, 40), (Pixel{206, 209, 216, 255})) << "grey, top right";
    EXPECT_EQ(PixelAt(image, 8, 8), (Pixel{75, 84, 103, 255})) << "covered, bottom left";
    EXPECT_EQ(Vars::BoardDimensions().SpotSize, (engine::Vector2{16, 16}));
}

}  // namespace
