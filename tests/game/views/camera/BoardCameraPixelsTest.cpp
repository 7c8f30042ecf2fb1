/*
 * Checks by pixels where the camera rig places the board, at the start of a level and after a win.
 * The fixture lays out a checkered board of plain quads from the same BoardDimensions it later
 * hands to the rig, so drawing and camera share one geometry and no board view is needed. The test
 * raises a game event, lets frames pass so the rig can move the camera, then renders and compares
 * chosen points, whose colours tell which spot lies there.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "BoardCamerasTestSupport.h"
#include "OffscreenGlTest.h"
#include "PngScreenshot.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTestSupport.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;
using engine::Color;

const Color kBackground{0.2f, 0.2f, 0.2f, 1};
const Color kEven{0, 0.6f, 0, 1};  // spots whose column plus row is even
const Color kOdd{0, 0, 0.8f, 1};
const Color kStart{1, 0.6f, 0, 1};
constexpr Pixel kBackgroundPixel{51, 51, 51, 255};
constexpr Pixel kEvenPixel{0, 153, 0, 255};
constexpr Pixel kOddPixel{0, 0, 204, 255};
constexpr Pixel kStartPixel{255, 153, 0, 255};
// Column first, then row. 4 + 1 is odd, so without its mark this spot would look like any other
// odd one.
constexpr engine::Vector2 kStartSpot{4, 1};

// A board of 6 x 4 spots of 16 units drawn as quads, checkered, its start spot marked, seen
// through the rig on the 64 x 48 offscreen screen.
class BoardCameraPixels : public engine::Testing::OffscreenGlTest,
                          protected CameraTesting::CameraRig {
protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        // Without a device there is nothing to create meshes or programs with, so the rest of the
        // setup is left out.
        if (IsSkipped()) {
            return;
        }
        ResetGameState();
        engine::Camera* camera = engine::Testing::AddCamera("Main Camera", {0, 0, -10});
        camera->backgroundColor = kBackground;
        BuildRig(&camera->gameObject());
        // Half sizes: 6 spots of 16 units are 96 wide and 4 are 64 high. These fields must agree
        // with each other and be set before GetPositionFromSpot is used below.
        board.BoardBounds = {{0, 0, 0}, {48, 32, 0}};
        board.SpotSize = {16, 16};
        board.Width = 6;
        board.Height = 4;
        const engine::MeshHandle mesh =
            device->CreateMesh(engine::MeshData::Quad(), engine::MeshUsage::Static);
        auto program = device->CreateProgram(engine::Testing::ColorShader());
        ASSERT_TRUE(program) << program.Error();
        for (int row = 0; row < board.Height; ++row) {
            for (int column = 0; column < board.Width; ++column) {
                const engine::Vector2 spot{static_cast<float>(column), static_cast<float>(row)};
                const engine::Vector2 at = board.GetPositionFromSpot(spot);
                engine::GameObject* quad = engine::GameObject::Create("spot");
                quad->transform().SetPosition({at.x, at.y, 0});
                quad->transform().SetLocalScale({16, 16, 1});
                auto* drawer =
                    quad->AddComponent<engine::Testing::MeshDrawer>(mesh, program.Value());
                // The start spot is tested first, since the checker rule would otherwise colour it
                // too.
                drawer->properties.Set("_Color", spot == kStartSpot        ? kStart
                                                 : (column + row) % 2 == 0 ? kEven
                                                                           : kOdd);
            }
        }
    }
    void TearDown() override {
        ResetGameState();
        OffscreenGlTest::TearDown();
    }

    engine::RgbaImage Draw(const std::string& screenshot) {
        engine::RenderPipeline::Render(*device);
        engine::RgbaImage image = ReadScreen();
        // The picture is saved before its pixels are checked, so a failing run leaves it to look
        // at. An empty string means that writing succeeded.
        EXPECT_EQ(
            engine::Testing::WritePng(image, engine::Testing::TestOutputFolder() / screenshot), "");
        return image;
    }

    struct Point {
        int x;
        int y;  // from the bottom
        Pixel pixel;
    };
    void ExpectPixels(const engine::RgbaImage& image, std::initializer_list<Point> points) {
        for (const Point& point : points) {
            // EXPECT lets the remaining points be checked after a mismatch, which shows whether
            // the whole picture is shifted or scaled.
            EXPECT_EQ(PixelAt(image, point.x, point.y), point.pixel)
                << "at " << point.x << ", " << point.y;
        }
    }

    BoardDimensions board;
};

// At the start, 48 / 5.5 gives 8.7 pixels a spot with the start spot's centre at (32, 24). Column
// 5 is then centred near x = 41 and ends near 45, so x = 50 is background; row 0 is centred near y
// = 33 and ends near 37, so y = 42 is too.
TEST_F(BoardCameraPixels, TheLevelStartsCentredOnItsStartSpotAndTheWinShowsTheWholeBoard) {
    RaiseLevelLoaded(board, kStartSpot);
    Frame();
    Frame();
    // 5.5 spots fit the screen's height: a spot is about 8.7 pixels. Column 5 is the last on
    // the right and row 0 the top one.
    ExpectPixels(Draw("cameras-level-start.png"), {
                                                      {32, 24, kStartPixel},
                                                      {41, 24, kEvenPixel},  // (5, 1)
                                                      {41, 33, kOddPixel},   // (5, 0)
                                                      {23, 24, kEvenPixel},  // (3, 1)
                                                      {14, 24, kOddPixel},   // (2, 1)
                                                      {50, 24, kBackgroundPixel},
                                                      {32, 42, kBackgroundPixel},
                                                      {32, 15, kEvenPixel},  // (4, 2)
                                                  });

    GameController::OnWin.Raise();
    // One second and one more frame must be enough for the camera to reach its final view of the
    // board.
    Frame(1);
    // The board is then 64 * 2 / 3 = 42.7 pixels wide, from x = 10.7 to 53.3, and 28.4 high, from
    // y = 9.8 to 38.2. The points below lie in pairs just inside and just outside each edge, such
    // as x = 12 and x = 9, so a small error in scale or centre shows.
    Frame();
    // The board, 96 x 64 units, fills two thirds of the screen's width, centred: a spot is
    // about 7.1 pixels.
    ExpectPixels(Draw("cameras-victory.png"), {
                                                  {12, 20, kEvenPixel},  // (0, 2)
                                                  {9, 20, kBackgroundPixel},
                                                  {52, 20, kOddPixel},  // (5, 2)
                                                  {55, 20, kBackgroundPixel},
                                                  {35, 37, kOddPixel},  // (3, 0)
                                                  {35, 40, kBackgroundPixel},
                                                  {35, 11, kEvenPixel},  // (3, 3)
                                                  {35, 8, kBackgroundPixel},
                                              });
}

}  // namespace
