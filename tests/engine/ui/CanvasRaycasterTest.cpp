/*
 * Checks which object a screen point hits on overlay, camera and world-space canvases. The tests
 * lay out named panels, ask the raycaster about single points and compare the name or object that
 * comes back, so one expectation covers both the geometry and the front-to-back order. Panels
 * become hittable through a Graphic, and a filter component can refuse points inside its
 * rectangle. The filter also records the camera it was given, which lets the tests see which view
 * a canvas was hit through.
 */
#include "engine/ui/CanvasRaycaster.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "UiTestSupport.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IRaycastFilter.h"

namespace engine::Testing {
namespace {

// Takes the pointer only on a ring: between half its rectangle's width from the pivot and
// `inner` units from it.
class RingFilter final : public Behaviour, public IRaycastFilter {
public:
    explicit RingFilter(float innerRadius) : inner(innerRadius) {}
    bool IsRaycastLocationValid(Vector2 screenPosition, const Camera* eventCamera) const override {
        // Noted before the early return, so the camera is known even for a point that is refused.
        seenCamera = eventCamera;
        // The cast to a reference throws std::bad_cast when the object has a plain transform, so
        // the filter belongs on a panel made with a RectTransform.
        const auto& rect = dynamic_cast<const RectTransform&>(transform());
        // Local coordinates have the pivot as their origin, so the length of this vector is the
        // distance from the pivot. The ring is centred on the rectangle only when the pivot is.
        const auto local = rect.ScreenPointToLocalPoint(screenPosition, eventCamera);
        if (!local) {
            return false;
        }
        const float distance = glm::length(*local);
        // Both edges count as part of the ring. With a width of 200 and an inner radius of 50,
        // distances from 50 to 100 are taken; the height plays no part.
        return distance >= inner && distance <= rect.rect().width / 2;
    }
    float inner;
    // Mutable because the hook is const and still has to record its argument.
    mutable const Camera* seenCamera = nullptr;
};

class CanvasHits : public UiTest {
protected:
    // A panel that takes the pointer.
    static RectTransform& Target(const char* name, Transform& parent, float x, float y, float width,
                                 float height) {
        RectTransform& panel = MakePanel(name, parent, x, y, width, height);
        // The Graphic makes the panel a target: without one the point goes through to whatever
        // lies behind.
        panel.gameObject().AddComponent<Graphic>();
        return panel;
    }

    // The name of the object hit at (x, y), or "" for none.
    std::string HitAt(float x, float y) const {
        // A miss becomes an empty string, so hits and misses can be compared in the same way.
        // Panels therefore need names that are not empty.
        const auto hit = raycaster.Raycast({x, y});
        return hit ? hit->object->name() : "";
    }

    CanvasRaycaster raycaster;
};

TEST_F(CanvasHits, TheHigherSortingOrderIsInFrontWhateverTheCreationOrder) {
    Canvas& front = MakeCanvas("front canvas", 1);
    Canvas& back = MakeCanvas("back canvas", 0);
    // The panels cover 200 to 600 and 0 to 400 both ways, so (300, 300) lies in both, (100, 100)
    // in the back one alone and (700, 700) in neither.
    Target("front", front.transform(), 200, 200, 400, 400);
    Target("back", back.transform(), 0, 0, 400, 400);
    EXPECT_EQ(HitAt(300, 300), "front");
    EXPECT_EQ(HitAt(100, 100), "back");
    EXPECT_EQ(HitAt(700, 700), "");

    // Below the other canvas's 0. The next hit already follows the new order, with no layout in
    // between.
    front.sortingOrder = -1;
    EXPECT_EQ(HitAt(300, 300), "back");
    // Equal orders: the canvas enabled later is in front.
    front.sortingOrder = 0;
    EXPECT_EQ(HitAt(300, 300), "back");
    // Switching both off and on, this one first, makes the front canvas the one enabled last,
    // which reverses the tie above.
    back.SetEnabled(false);
    back.SetEnabled(true);
    front.SetEnabled(false);
    front.SetEnabled(true);
    EXPECT_EQ(HitAt(300, 300), "front");

    // An overlay hit lies on the screen, seen by no camera.
    const auto hit = raycaster.Raycast({300.5f, 301});
    // Stops the test on a miss, since the lines below dereference the optional.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->worldPosition, (Vector3{300.5f, 301, 0}));
    EXPECT_EQ(hit->distance, 0);
}

TEST_F(CanvasHits, LaterSiblingsAndChildrenAreInFront) {
    Canvas& canvas = MakeCanvas("canvas");
    RectTransform& first = Target("first", canvas.transform(), 0, 0, 400, 400);
    RectTransform& second = Target("second", canvas.transform(), 200, 200, 400, 400);
    // A child's position counts from its parent's corner: this one covers 50 to 150, and the child
    // of the second panel, at 200 - 150 and 200 + 300, covers x 50 to 150 and y 500 to 550.
    Target("child of first", first, 50, 50, 100, 100);
    // A child reaching out of its parent is hit there too.
    Target("child of second", second, -150, 300, 100, 50);

    struct Row {
        Vector2 point;
        const char* hit;
    };
    // The point goes into the failure message, because the rows share one expectation and the line
    // number would not tell them apart.
    const auto expect = [&](const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            EXPECT_EQ(HitAt(row.point.x, row.point.y), row.hit)
                << "at " << row.point.x << ", " << row.point.y;
        }
    };
    // (60, 510) is left of the second panel, which starts at x = 200, yet inside its child. The
    // last two rows pin the edge: a panel from 0 to 400 is hit at 399 and missed at 400.
    expect({{{300, 300}, "second"},
            {{100, 100}, "child of first"},
            {{10, 450}, ""},
            {{60, 510}, "child of second"},
            {{399, 100}, "first"},
            {{400, 100}, ""}});
    // Now the first panel is drawn later and wins the overlap. The second one and its child keep
    // the points that the first does not cover.
    second.SetAsFirstSibling();
    expect({{{300, 300}, "first"}, {{60, 510}, "child of second"}, {{500, 500}, "second"}});
}

TEST_F(CanvasHits, OnlyActiveEnabledTargetsTakeThePointer) {
    Canvas& canvas = MakeCanvas("canvas");
    Target("back", canvas.transform(), 0, 0, 400, 400);
    struct Row {
        const char* what;
        // Gets both the holder and the front panel, so a row can alter the target itself or
        // something above it.
        std::function<void(RectTransform& holder, RectTransform& front)> change;
        const char* hit;
    };
    // Each row makes one change and then asks for (150, 150), a point inside both panels: "front"
    // means the changed panel still takes the pointer, "back" that it lets it through.
    const std::vector<Row> rows{
        {"as made", [](RectTransform&, RectTransform&) {}, "front"},
        {"inactive", [](RectTransform&, RectTransform& f) { f.gameObject().SetActive(false); },
         "back"},
        {"inactive parent",
         [](RectTransform& h, RectTransform&) { h.gameObject().SetActive(false); }, "back"},
        {"graphic disabled",
         [](RectTransform&, RectTransform& f) {
             f.gameObject().GetComponent<Graphic>()->SetEnabled(false);
         },
         "back"},
        {"not a raycast target",
         [](RectTransform&, RectTransform& f) {
             f.gameObject().GetComponent<Graphic>()->raycastTarget = false;
         },
         "back"},
        {"no graphic",
         [](RectTransform&, RectTransform& f) {
             DestroyImmediate(f.gameObject().GetComponent<Graphic>());
         },
         "back"},
        {"an enabled canvas inside the canvas",
         [](RectTransform& h, RectTransform&) { h.gameObject().AddComponent<Canvas>(); }, "front"},
        {"a disabled canvas inside the canvas",
         [](RectTransform& h, RectTransform&) {
             // A switched-off canvas takes the graphics below it out of the hit test, although the
             // outer canvas is still enabled.
             h.gameObject().AddComponent<Canvas>()->SetEnabled(false);
         },
         "back"},
        // The holder itself carries no graphic: it lets the point through.
        {"a second graphic still enabled",
         [](RectTransform&, RectTransform& f) {
             f.gameObject().AddComponent<Graphic>();
             // Whichever of the two graphics is found here, the other one stays enabled, and that
             // is enough for a hit.
             f.gameObject().GetComponent<Graphic>()->SetEnabled(false);
         },
         "front"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RectTransform& holder = MakePanel("holder", canvas.transform(), 0, 0, 1280, 720);
        RectTransform& front = Target("front", holder, 100, 100, 100, 100);
        row.change(holder, front);
        EXPECT_EQ(HitAt(150, 150), row.hit);
        // Destroyed at once, so that the next row starts from the back panel alone. A front panel
        // left over from "as made" would be hit in the rows that expect "back".
        DestroyImmediate(&holder.gameObject());
    }
}

TEST_F(CanvasHits, AHitTestHookRefusesPointsItsShapeLeavesOut) {
    Canvas& canvas = MakeCanvas("canvas");
    Target("back", canvas.transform(), 0, 0, 400, 400);
    RectTransform& wheel = Target("wheel", canvas.transform(), 100, 100, 200, 200);
    // With the pivot in the middle, the anchored position (200, 200) leaves the wheel over 100 to
    // 300 both ways, and the filter measures from its centre.
    wheel.SetPivot({0.5f, 0.5f});
    wheel.SetAnchoredPosition({200, 200});
    auto* ring = wheel.gameObject().AddComponent<RingFilter>(50.0f);

    // The distances from the centre are 80, 20 and about 134 (95 times the root of 2), against a
    // ring from 50 to 100.
    EXPECT_EQ(HitAt(280, 200), "wheel");  // on the ring
    EXPECT_EQ(HitAt(220, 200), "back");   // in the hole
    EXPECT_EQ(HitAt(295, 295), "back");   // in the rectangle's corner, outside the ring
    EXPECT_EQ(ring->seenCamera, nullptr);
    // A disabled filter is not asked, so the hole belongs to the wheel again.
    ring->SetEnabled(false);
    EXPECT_EQ(HitAt(220, 200), "wheel");
}

TEST_F(CanvasHits, CameraAndWorldCanvasesAreHitThroughTheirCamera) {
    Camera& camera = *GameObject::Create("camera")->AddComponent<Camera>();
    Canvas& screen = MakeCanvas("screen", 1, Canvas::RenderMode::ScreenSpaceCamera);
    screen.worldCamera = &camera;
    // Places the canvas in front of the camera at the camera's scale; the points below depend on
    // that.
    Canvas::LayoutAll();
    // A 100-pixel disc in the middle of the screen.
    RectTransform& button = Target("button", screen.transform(), 640, 360, 100, 100);
    // The square now runs from 590 to 690 and from 310 to 410. An inner radius of 0 leaves a disc
    // of radius 50, so (685, 405), about 64 from the centre, is refused.
    button.SetPivot({0.5f, 0.5f});
    auto* ring = button.gameObject().AddComponent<RingFilter>(0.0f);

    const auto hit = raycaster.Raycast({640, 360});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &button.gameObject());
    // The camera stands at the origin looking along z, so at the screen's centre the distance and
    // the depth agree, both at the canvas's default plane distance.
    EXPECT_NEAR(hit->distance, 100, 1e-2f);
    EXPECT_NEAR(hit->worldPosition.z, 100, 1e-2f);
    EXPECT_EQ(ring->seenCamera, &camera);
    EXPECT_FALSE(raycaster.Raycast({580, 360}));
    EXPECT_FALSE(raycaster.Raycast({685, 405})) << "in the square's corner, off the disc";

    // A world-space board behind it, 50 units in front of the main camera, 10 units wide.
    Canvas& world = MakeCanvas("world", 0, Canvas::RenderMode::WorldSpace);
    world.rectTransform().SetPosition({0, 0, 50});
    world.rectTransform().SetSizeDelta({10, 10});
    world.gameObject().AddComponent<Graphic>();
    EXPECT_FALSE(raycaster.Raycast({100, 100})) << "no main camera";
    camera.gameObject().SetTag(Camera::kMainCameraTag);
    // Five pixels left of the button's square, so the point misses the canvas in front and goes on
    // to the board.
    const auto behind = raycaster.Raycast({585, 360});
    ASSERT_TRUE(behind);
    EXPECT_EQ(behind->object, &world.gameObject());
    // Distance is measured along the ray from the camera at the origin, so off the centre it is a
    // little more than the depth of 50.
    EXPECT_NEAR(behind->distance, glm::length(behind->worldPosition), 1e-3f);
    EXPECT_NEAR(behind->worldPosition.z, 50, 1e-3f);
    // Turned away, the board lies behind the camera and is not hit.
    camera.transform().SetEulerAngles({0, 180, 0});
    // With the button's canvas switched off, the result depends on the board alone.
    screen.gameObject().SetActive(false);
    EXPECT_FALSE(raycaster.Raycast({640, 360}));
}

}  // namespace
}  // namespace engine::Testing
