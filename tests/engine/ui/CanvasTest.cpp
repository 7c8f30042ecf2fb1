/*
 * Checks where canvases end up after a layout pass and which camera they answer to. Screen size,
 * scale and camera pose are inputs that take effect when Canvas::LayoutAll runs, so the tests
 * change them, lay out and then read rectangles and world corners. Overlay canvases are compared
 * with the screen in pixels, camera canvases by projecting their corners back to the screen.
 * Nested and world-space canvases must come through the pass with their sizes untouched.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"

namespace engine::Testing {
namespace {

// Compares each axis on its own, so a failure shows which coordinate is off; the label tells which
// corner it was.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

using Canvases = UiTest;

TEST_F(Canvases, AnOverlayCanvasKeepsToTheScreenThroughScaleAndResize) {
    Canvas& canvas = MakeCanvas("canvas");
    // A panel stretched over the canvas with a 10-unit margin follows each change.
    RectTransform& panel = MakePanel("panel", canvas.transform(), 0, 0, 0, 0);
    panel.SetAnchorMax({1, 1});
    // With anchors at opposite corners of the canvas, the offsets are the margins, and the width
    // is the canvas's less 20.
    panel.SetOffsetMin({10, 10});
    panel.SetOffsetMax({-10, -10});

    struct Row {
        int width;
        int height;
        float scale;
        // The screen's size divided by the scale: 1000 by 2000 at 2.5 is 400 by 800.
        Vector2 size;  // canvas units
    };
    for (const Row& row : std::vector<Row>{
             {1280, 720, 1, {1280, 720}},
             {1280, 720, 2, {640, 360}},
             {1920, 1080, 2, {960, 540}},
             {1000, 2000, 2.5f, {400, 800}},
         }) {
        SCOPED_TRACE(testing::Message() << row.width << "x" << row.height << " at " << row.scale);
        Screen::Set(row.width, row.height, 96);
        canvas.scaleFactor = row.scale;
        // Needed after the size and the factor are set; the rectangle read below is the one this
        // pass worked out.
        Canvas::LayoutAll();
        const Rect rect = canvas.rectTransform().rect();
        EXPECT_FLOAT_EQ(rect.width, row.size.x);
        EXPECT_FLOAT_EQ(rect.height, row.size.y);
        // Screen pixels are world units: the corners are the screen's.
        const auto corners = canvas.rectTransform().GetWorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right; together they fix the
        // rectangle, since an overlay canvas is not turned.
        ExpectNear(corners[0], {0, 0, 0}, 1e-3f, "lower left");
        ExpectNear(corners[2], {static_cast<float>(row.width), static_cast<float>(row.height), 0},
                   1e-3f, "upper right");
        EXPECT_FLOAT_EQ(panel.rect().width, row.size.x - 20);
        // The margin is in canvas units, so on the screen it grows with the scale: 10 units at 2.5
        // are 25 pixels.
        ExpectNear(panel.GetWorldCorners()[0], {10 * row.scale, 10 * row.scale, 0}, 1e-3f,
                   "panel's lower left");
    }

    // Laid out again unchanged, nothing moves; a screen of no pixels keeps the last layout.
    const auto counted = panel.changeCount();
    // The panel's change counter catches even a write that would set an equal layout again, which
    // comparing positions would miss.
    Canvas::LayoutAll();
    Screen::Set(0, 0, 96);
    Canvas::LayoutAll();
    EXPECT_EQ(panel.changeCount(), counted);
    // The width from the last row, 1000 / 2.5; the empty screen did not shrink it to 0.
    EXPECT_FLOAT_EQ(canvas.rectTransform().rect().width, 400);
}

TEST_F(Canvases, ACameraCanvasFillsItsCamerasView) {
    for (const bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera& camera = *GameObject::Create("camera")->AddComponent<Camera>();
        camera.orthographic = orthographic;
        camera.transform().SetPosition({3, 2, -10});
        // Moved and turned, so the canvas has to take over the camera's rotation as well as its
        // position.
        camera.transform().SetEulerAngles({10, 30, 0});
        Canvas& canvas = MakeCanvas("canvas", 0, Canvas::RenderMode::ScreenSpaceCamera);
        canvas.worldCamera = &camera;
        canvas.planeDistance = 20;
        // Halves the size in units, 1280 to 640, while the corners must still project to the
        // corners of the screen.
        canvas.scaleFactor = 2;
        Canvas::LayoutAll();

        EXPECT_FLOAT_EQ(canvas.rectTransform().rect().width, 640);
        const auto corners = canvas.rectTransform().GetWorldCorners();
        // The third coordinate is the depth in front of the camera, which has to equal the plane
        // distance of 20.
        ExpectNear(camera.WorldToScreenPoint(corners[0]), {0, 0, 20}, 1e-2f, "lower left");
        ExpectNear(camera.WorldToScreenPoint(corners[2]), {1280, 720, 20}, 1e-2f, "upper right");
        EXPECT_EQ(canvas.eventCamera(), &camera);

        // It follows the camera.
        camera.transform().SetPosition({0, 0, 0});
        Canvas::LayoutAll();
        ExpectNear(camera.WorldToScreenPoint(canvas.rectTransform().GetWorldCorners()[2]),
                   {1280, 720, 20}, 1e-2f, "after the camera moved");
        // The canvas goes before the camera it points to, and the next projection starts with
        // neither.
        DestroyImmediate(&canvas.gameObject());
        DestroyImmediate(&camera.gameObject());
    }
}

TEST_F(Canvases, ACanvasInsideAnotherIsPartOfItsRoot) {
    Camera& camera = *GameObject::Create("camera")->AddComponent<Camera>();
    Canvas& root = MakeCanvas("root", 0, Canvas::RenderMode::ScreenSpaceCamera);
    root.worldCamera = &camera;
    RectTransform& holder = MakePanel("holder", root.transform(), 0, 0, 100, 100);
    // The holder is now both a panel of the outer canvas and a canvas itself.
    Canvas& inner = *holder.gameObject().AddComponent<Canvas>();
    RectTransform& leaf = MakePanel("leaf", holder, 0, 0, 10, 10);
    Canvas& world = MakeCanvas("world", 0, Canvas::RenderMode::WorldSpace);
    world.rectTransform().SetSizeDelta({3, 4});
    Canvas::LayoutAll();

    // The nearest canvas of an object is the first one walking up from it.
    EXPECT_EQ(leaf.gameObject().GetComponentInParent<Canvas>(), &inner);
    EXPECT_EQ(root.gameObject().GetComponentInParent<Canvas>(), &root);
    EXPECT_TRUE(root.isRootCanvas());
    EXPECT_FALSE(inner.isRootCanvas());
    // No camera was set on the inner canvas; it answers with that of its root.
    EXPECT_EQ(inner.eventCamera(), &camera);
    // The inner canvas is left out. The two roots have equal sorting orders, so the one enabled
    // first is drawn first.
    EXPECT_EQ(Canvas::RootCanvasesInDrawingOrder(), (std::vector<Canvas*>{&root, &world}));
    // Only the screen-space root is laid out.
    EXPECT_EQ(holder.sizeDelta(), (Vector2{100, 100}));
    EXPECT_EQ(world.rectTransform().sizeDelta(), (Vector2{3, 4}));

    // Without its own camera, a world-space canvas meets the screen through the main one.
    EXPECT_EQ(world.eventCamera(), nullptr);
    // The tag alone changes the answer: the main camera is looked up when asked for, not kept from
    // the layout.
    camera.gameObject().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(world.eventCamera(), &camera);
}

}  // namespace
}  // namespace engine::Testing
