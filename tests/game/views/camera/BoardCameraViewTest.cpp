/*
 * Checks how the player's camera frames, zooms, pans and steps over a 20 x 30 board. A test raises
 * a level load, then calls the view or pushes keys, and compares two positions: userTarget, the
 * place the camera is sent to, and user, the camera that follows it with damping. Where the two
 * are equal the move was immediate; where they differ it is still being smoothed. The camera looks
 * at the plane z = 0 from negative z, so a zoom distance d shows up as z = -d.
 */
#include "game/views/camera/BoardCameraView.h"

#include <gtest/gtest.h>

#include <limits>

#include "BoardCamerasTestSupport.h"
#include "engine/input/Input.h"
#include "game/views/camera/CameraUtils.h"

namespace {

using CameraTesting::BoardCamerasTest;
using engine::Vector2;
using engine::Vector3;

// Distances on the 1080 x 1920 screen. The farthest fits 1.2 board widths, 20 * 16 * 1.2 = 384
// units, across the view: 192 / (tan 30° * 0.5625) = 591.2.
constexpr float kNear = 49.27f;
constexpr float kFar = 591.2f;
constexpr float kStartDistance = 135.48f;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.z, expected.z, 0.01f);
}

using BoardCameraViewTest = BoardCamerasTest;

TEST_F(BoardCameraViewTest, FramesTheStartSpotOnceTheFrameOfTheLoadEnds) {
    // The event carries the start spot's corner in spots from the board's centre, y up: (-7, 11).
    // Times 16 that is (-112, 176), and half a spot inwards gives (-104, 168).
    LevelController::OnLevelLoaded.Raise({3 - 10.0f, 15 - 4.0f});
    EXPECT_EQ(user->position(), (Vector3{0, 0, 0})) << "the board is not published yet";
    Frame();
    // The centre of spot (3, 4), seen from the distance that frames 5 x 5 spots; no smoothing.
    ExpectNear(user->position(), {-104, 168, -kStartDistance});
    EXPECT_EQ(userTarget->position(), user->position());
    EXPECT_EQ(boardCamera->GetTargetSpot(), (Vector2{3, 4}));
    EXPECT_NEAR(boardCamera->MinZoom(), kNear, 0.01f);
    EXPECT_NEAR(boardCamera->MaxZoom(), kFar, 0.01f);
    EXPECT_NEAR(boardCamera->GetZoom(), kStartDistance, 0.01f);
}

TEST_F(BoardCameraViewTest, ZoomStepsGrowWithTheDistanceAndStopAtTheLimits) {
    LoadLevel({3, 4});
    struct Case {
        float from;  // beyond the nearest zoom
        float delta;
        float to;  // beyond the nearest zoom
    };
    // The rows fit a step of delta * (50 + 2 * from): from 100 it is 250, ending at 350, and from
    // 300 a delta of -0.1 takes off 65, ending at 235.
    const Case cases[] = {
        {0, 1, 50},
        {100, 1, 350},
        {300, 1, kFar - kNear},  // 750 out, stopped at the farthest
        {0, -1, 0},
        {kFar - kNear, 1, kFar - kNear},
        {300, -0.1f, 235},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.delta);
        boardCamera->SetZoom(kNear + c.from);
        boardCamera->ChangeZoom(c.delta);
        EXPECT_NEAR(boardCamera->GetZoom(), kNear + c.to, 0.01f);
        EXPECT_EQ(userTarget->position(), user->position()) << "zoom moves at once";
        EXPECT_NEAR(user->position().x, -104, 0.01f);
        EXPECT_NEAR(user->position().y, 168, 0.01f);
    }
    boardCamera->SetZoom(1);
    EXPECT_NEAR(boardCamera->GetZoom(), kNear, 0.01f);
    boardCamera->SetZoom(1e6f);
    EXPECT_NEAR(boardCamera->GetZoom(), kFar, 0.01f);
}

TEST_F(BoardCameraViewTest, AZoomTargetKeepsASmoothedMoveGoing) {
    LoadLevel({3, 4});
    // Two spots are 32 units, so the target goes from -104 to -72 while the camera waits for the
    // next frame.
    boardCamera->OnMoveSpots({2, 0});
    EXPECT_NEAR(userTarget->position().x, -72, 0.01f);
    EXPECT_NEAR(user->position().x, -104, 0.01f) << "a step is smoothed";
    // The argument is the distance itself, not an offset from the nearest zoom. Only z may jump:
    // snapping x as well would cut the step under way short.
    boardCamera->SetZoomTarget(300);
    EXPECT_NEAR(userTarget->position().z, -300, 0.01f);
    EXPECT_NEAR(user->position().z, -300, 0.01f) << "the zoom jumps at once";
    EXPECT_NEAR(userTarget->position().x, -72, 0.01f);
    EXPECT_NEAR(user->position().x, -104, 0.01f);
    Frame();
    EXPECT_GT(user->position().x, -104);
    EXPECT_LT(user->position().x, -72);
    boardCamera->SetZoomTarget(5000);
    EXPECT_NEAR(userTarget->position().z, -kFar, 0.01f);
    EXPECT_NEAR(user->position().z, -kFar, 0.01f);
}

TEST_F(BoardCameraViewTest, PanStopsAtSixTenthsOfTheBoardFromItsCentre) {
    LoadLevel({3, 4});
    boardCamera->OnPan({10, -8});
    ExpectNear(user->position(), {-94, 160, -kStartDistance});
    // The limits are 0.6 * 320 = 192 and 0.6 * 480 = 288 units. Each axis stops on its own, here x
    // at its upper and y at its lower limit.
    boardCamera->OnPan({1000, -1000});
    ExpectNear(user->position(), {192, -288, -kStartDistance});
    boardCamera->OnPan({-5000, 5000});
    ExpectNear(user->position(), {-192, 288, -kStartDistance});
    EXPECT_EQ(userTarget->position(), user->position());
}

TEST_F(BoardCameraViewTest, ArrowKeysStepWholeSpotsAndMayLeaveTheBoard) {
    LoadLevel({19, 29});
    const float z = userTarget->position().z;
    struct Case {
        engine::KeyCode key;
        Vector2 spot;
    };
    const Case steps[] = {
        {engine::KeyCode::DownArrow, {19, 30}},  // one below the last row
        {engine::KeyCode::RightArrow, {20, 30}}, {engine::KeyCode::UpArrow, {20, 29}},
        {engine::KeyCode::LeftArrow, {19, 29}},  {engine::KeyCode::LeftArrow, {18, 29}},
    };
    for (const Case& step : steps) {
        engine::Input::Push(engine::InputEvent::KeyDown(step.key));
        Frame();
        // The release is only queued here and is read in the next frame, along with the next
        // press. Without it the second LeftArrow would not be a new press.
        engine::Input::Push(engine::InputEvent::KeyUp(step.key));
        EXPECT_EQ(boardCamera->GetTargetSpot(), step.spot);
        EXPECT_EQ(userTarget->position().z, z);
    }
    Frame();
    EXPECT_EQ(boardCamera->GetTargetSpot(), (Vector2{18, 29})) << "a released key moves nothing";
    engine::Input::Push(engine::InputEvent::KeyDown(engine::KeyCode::DownArrow));
    engine::Input::Push(engine::InputEvent::KeyDown(engine::KeyCode::RightArrow));
    Frame();
    EXPECT_EQ(boardCamera->GetTargetSpot(), (Vector2{19, 30})) << "two keys in one frame";
}

TEST_F(BoardCameraViewTest, NothingNonFiniteReachesTheCamera) {
    engine::Screen::Set(1080, 0, 96);  // minimised after a portrait screen
    LoadLevel({3, 4});
    ExpectNear(user->position(), {-104, 168, -kStartDistance});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One bad component makes Warp drop the whole vector: the zeros for y and z are not applied
    // either.
    boardCamera->Warp({nan, 0, 0});
    ExpectNear(user->position(), {-104, 168, -kStartDistance});
    // What these calls do to the position is left open; it only has to stay finite, since a NaN
    // once stored would spread to whatever is computed from it.
    boardCamera->OnPan({std::numeric_limits<float>::infinity(), nan});
    boardCamera->SetZoom(nan);
    boardCamera->ChangeZoom(nan);
    boardCamera->SetZoomTarget(nan);
    boardCamera->OnMoveSpots({nan, 0});
    EXPECT_TRUE(CameraUtils::IsFinite(user->position())) << user->position().x;
    EXPECT_TRUE(CameraUtils::IsFinite(userTarget->position()));
}

}  // namespace
