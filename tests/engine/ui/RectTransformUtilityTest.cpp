/*
 * Sends points between a panel's local space and the screen under each canvas render mode, with a
 * camera or with null for an overlay. The first test makes a full round trip, the second pins down
 * the plain pixel case, and the last covers lines that miss the panel's plane. Canvases with a
 * scale factor are laid out before the panel's points are converted, since that scale is part of
 * the conversion.
 */
#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"

namespace engine::Testing {
namespace {

using RectTransformUtilityTest = UiTest;

TEST_F(RectTransformUtilityTest, ALocalPointSeenOnTheScreenIsFoundAgainInItsRectangle) {
    Camera& camera = *GameObject::Create("camera")->AddComponent<Camera>();
    camera.transform().SetPosition({3, 2, -10});
    // The camera is turned and shifted so that a conversion ignoring its rotation or position
    // would not return to the starting point.
    camera.transform().SetEulerAngles({10, 30, 0});
    const struct {
        const char* name;
        Canvas::RenderMode mode;
        Camera* camera;
    } cases[] = {
        {"overlay", Canvas::RenderMode::ScreenSpaceOverlay, nullptr},
        {"camera canvas", Canvas::RenderMode::ScreenSpaceCamera, &camera},
        {"world canvas", Canvas::RenderMode::WorldSpace, &camera},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& canvas = MakeCanvas(c.name, 0, c.mode);
        canvas.worldCamera = c.camera;
        canvas.scaleFactor = 1.5f;
        // The test places just the world canvas by hand. Its scale of 0.01 makes the 200 x 80
        // panel 2 x 0.8 world units, in front of the camera.
        if (c.mode == Canvas::RenderMode::WorldSpace) {
            canvas.transform().SetPosition({4, 3, 8});
            canvas.transform().SetEulerAngles({0, 20, 15});
            canvas.transform().SetLocalScale(Vector3{0.01f});
        }
        Canvas::LayoutAll();
        RectTransform& panel = MakePanel("panel", canvas.transform(), 100, 50, 200, 80);
        // Panels from this helper have their pivot at the lower left, so x = -30 lies left of the
        // panel: the conversion works on the whole plane, not just inside the rectangle.
        const Vector2 inPanel{-30, 25};
        const Vector2 screen =
            RectTransformUtility::WorldToScreenPoint(c.camera, panel.TransformPoint({inPanel, 0}));

        Vector2 local{0, 0};
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, screen,
                                                                             c.camera, local));
        // The tolerance is in local units; on the world canvas 0.05 is just 0.0005 of a world
        // unit.
        EXPECT_NEAR(local.x, inPanel.x, 0.05f);
        EXPECT_NEAR(local.y, inPanel.y, 0.05f);
        // The canvas goes before the next case, so each mode is tested with its own canvas alone.
        DestroyImmediate(&canvas.gameObject());
    }
}

TEST_F(RectTransformUtilityTest, OverlayPointsAreScreenPixels) {
    // With a null camera x and y pass through unchanged and depth is dropped, hence the exact
    // comparison.
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, {12.5f, 40, 7}),
              (Vector2{12.5f, 40}));
    Canvas& canvas = MakeCanvas("overlay");
    canvas.scaleFactor = 2;
    Canvas::LayoutAll();
    RectTransform& panel = MakePanel("panel", canvas.transform(), 10, 20, 100, 100);
    // The panel's pivot is its lower left corner, at pixel (20, 40).
    Vector2 local{0, 0};
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {30, 44}, nullptr, local));
    // From pixel (20, 40) to (30, 44) is (10, 4) pixels, which the scale factor of 2 turns into
    // (5, 2) local units.
    EXPECT_NEAR(local.x, 5, 1e-4f);
    EXPECT_NEAR(local.y, 2, 1e-4f);
}

TEST_F(RectTransformUtilityTest, APointThatMeetsNoPlaneInFrontLeavesTheLocalPointAlone) {
    Camera& camera = *GameObject::Create("camera")->AddComponent<Camera>();
    Canvas& canvas = MakeCanvas("world", 0, Canvas::RenderMode::WorldSpace);
    RectTransform& panel = MakePanel("panel", canvas.transform(), 0, 0, 10, 10);
    // The first plane is crossed by the camera's line, but behind its origin, which must count as
    // a miss. In the last case the line runs along z beside a plane that also holds z, so they do
    // not meet.
    const struct {
        const char* name;
        Vector3 position;
        Vector3 euler;
        const Camera* camera;
    } cases[] = {
        {"behind the camera", {0, 0, -5}, {0, 0, 0}, &camera},
        {"edge on to the camera", {0, 0, 5}, {0, 90, 0}, &camera},
        {"edge on to the screen", {0, 0, 5}, {0, 90, 0}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.transform().SetPosition(c.position);
        canvas.transform().SetEulerAngles(c.euler);
        // A value no conversion here should produce; finding it intact shows that a failed call
        // leaves the output alone.
        Vector2 local{7, 7};
        EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {640, 360},
                                                                              c.camera, local));
        EXPECT_EQ(local, (Vector2{7, 7}));
    }
}

}  // namespace
}  // namespace engine::Testing
