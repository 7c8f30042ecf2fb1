/*
 * Checks the camera arithmetic on its own: the box a camera may move in, the spots it sees, the
 * clamp for crossed limits and the size of a spot. The expected numbers follow from a 60 degree
 * vertical view and the screen's aspect, which the functions take from the global engine::Screen,
 * so the tests set the screen before they call. Cameras stand on the negative z side of the board.
 */
#include "game/views/camera/CameraUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include <glm/trigonometric.hpp>

#include "EngineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr engine::Vector2 kSpot{16, 16};
constexpr float kFov = 60;

class CameraUtilsTest : public ::testing::Test {
protected:
    // The screen is shared by the whole process, so each test starts from the portrait size and
    // sets 1280 x 720 again when it ends.
    void SetUp() override { engine::Screen::Set(1080, 1920, 96); }
    void TearDown() override { engine::Screen::Set(1280, 720, 96); }
};

struct BoundsCase {
    const char* name;
    int screenWidth;
    int screenHeight;
    engine::Vector2 board;
    float visiblePercent;
    // The near values match two spots, 32 units, across the screen's shorter side: 16 / tan 30° =
    // 27.71 in landscape, and divided by the aspect 0.5625 it is 49.27 in portrait. The far values
    // match the larger of the distances that fit the enlarged width and height.
    float near;  // camera distances from the board's plane
    float far;
};

TEST_F(CameraUtilsTest, BoundsRunFromTheFarToTheNearDistance) {
    const BoundsCase cases[] = {
        {"portrait board", 1080, 1920, {20, 30}, 1.2f, 49.27f, 591.2f},
        {"portrait start window", 1080, 1920, {5, 5}, 1.1f, 49.27f, 135.48f},
        {"landscape board", 1920, 1080, {20, 30}, 1.2f, 27.71f, 498.83f},
        // far (29.56) is under near: the range shrinks to the near distance alone.
        {"one spot", 1080, 1920, {1, 1}, 1.2f, 49.27f, 49.27f},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::Set(c.screenWidth, c.screenHeight, 96);
        // A centre away from the origin shows whether the box is placed relative to the board.
        const engine::Vector3 center{3, -2, 10};
        const engine::Bounds b =
            CameraUtils::GetCameraBounds(c.board, kSpot, kFov, center, c.visiblePercent);
        // The near distance is the box's upper z: with the centre at z = 10 the portrait board
        // runs from -581.2 to -39.27.
        EXPECT_NEAR(center.z - b.Max().z, c.near, 0.01f);
        EXPECT_NEAR(center.z - b.Min().z, c.far, 0.01f);
        EXPECT_GE(b.extents.z, 0.0f);
        EXPECT_EQ(b.center.x, center.x);
        EXPECT_EQ(b.center.y, center.y);
        // Extents are half sizes: 20 * 16 * 1.2 / 2 = 192 units to either side.
        EXPECT_FLOAT_EQ(b.extents.x, c.board.x * 16 * c.visiblePercent / 2);
        EXPECT_FLOAT_EQ(b.extents.y, c.board.y * 16 * c.visiblePercent / 2);
    }
}

TEST_F(CameraUtilsTest, AScreenUnderOnePixelKeepsTheLastAspect) {
    const engine::Vector3 center{0, 0, 0};
    // These calls must come while the screen is still portrait: they give the values to compare
    // with and let the aspect be taken from a real screen.
    const engine::Bounds portrait =
        CameraUtils::GetCameraBounds({20, 30}, kSpot, kFov, center, 1.2f);
    const engine::Rect seen =
        CameraUtils::GetVisibleSpots({20, 30}, kSpot, kFov, center, {0, 0, -300});
    for (const auto& [width, height] : {std::pair{0, 0}, {1080, 0}, {0, 1920}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        engine::Screen::Set(width, height, 96);
        EXPECT_EQ(CameraUtils::GetCameraBounds({20, 30}, kSpot, kFov, center, 1.2f), portrait);
        EXPECT_EQ(CameraUtils::GetVisibleSpots({20, 30}, kSpot, kFov, center, {0, 0, -300}), seen);
    }
    engine::Screen::Set(1920, 1080, 96);
    EXPECT_NE(CameraUtils::GetCameraBounds({20, 30}, kSpot, kFov, center, 1.2f), portrait)
        << "a real screen is taken again";
}

TEST_F(CameraUtilsTest, VisibleSpotsAreWholeSpotsCentredUnderTheCamera) {
    // A distance at which the portrait view is 10.3 spots wide (and 18.3 high).
    const float distance = 10.3f * 16 * 1920 / 1080 / (2 * std::tan(glm::radians(kFov) / 2));
    const engine::Vector3 center{100, 50, 20};
    struct Case {
        const char* name;
        engine::Vector2 cameraOffset;  // from the board's centre, in spots
        engine::Rect expected;
    };
    // A partly seen spot counts as a whole one, so 10.3 x 18.3 becomes 11 x 19. The area is
    // centred on the camera, so its corner may fall on half spots: 10 - 5.5 = 4.5. Rows count
    // downwards, so one spot up turns row 15 into 14, and the area is not cut off at the board's
    // edge.
    const Case cases[] = {
        {"over the centre", {0, 0}, {10 - 5.5f, 15 - 9.5f, 11, 19}},
        {"two spots right, one up", {2, 1}, {12 - 5.5f, 14 - 9.5f, 11, 19}},
        {"far off the board", {-40, 0}, {-30 - 5.5f, 15 - 9.5f, 11, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vector3 camera{center.x + c.cameraOffset.x * 16,
                                     center.y + c.cameraOffset.y * 16, center.z - distance};
        const engine::Rect r = CameraUtils::GetVisibleSpots({20, 30}, kSpot, kFov, center, camera);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
    }
}

TEST_F(CameraUtilsTest, CrossedRangesClampToTheLowerLimit) {
    EXPECT_EQ(CameraUtils::ClampMinThenMax(5, 0, 10), 5);
    EXPECT_EQ(CameraUtils::ClampMinThenMax(-1, 0, 10), 0);
    EXPECT_EQ(CameraUtils::ClampMinThenMax(11, 0, 10), 10);
    // With the minimum 4 above the maximum 2 the minimum wins for values below, between and above
    // them. std::clamp has undefined behaviour for such limits.
    for (const float value : {-100.0f, 3.0f, 100.0f}) {
        EXPECT_EQ(CameraUtils::ClampMinThenMax(value, 4, 2), 4);
    }
}

class SpotSizeTest : public engine::Testing::EngineTest {};

TEST_F(SpotSizeTest, IsTheLayoutRectangleTimesTheWorldScale) {
    engine::GameObject* parent = engine::GameObject::Create("Board");
    parent->transform().SetLocalScale({2, 0.5f, 7});
    engine::GameObject* spot = engine::GameObject::Create<engine::RectTransform>("Spot");
    spot->transform().SetParent(&parent->transform(), false);
    // The cast holds because the spot was created with a RectTransform as its transform.
    auto& layout = static_cast<engine::RectTransform&>(spot->transform());
    layout.SetSizeDelta({10, 12});
    layout.SetLocalScale({3, 4, 1});
    // Scales multiply down the hierarchy: 10 * 3 * 2 = 60 wide and 12 * 4 * 0.5 = 24 high.
    EXPECT_EQ(CameraUtils::GetSpotSize(*spot), (engine::Vector2{60, 24}));
    EXPECT_EQ(CameraUtils::GetSpotSize(*parent), (engine::Vector2{0, 0})) << "no layout rectangle";
}

}  // namespace
