/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size delta into a
 * rectangle, a local position and two offsets, and how writes to the derived values flow back into
 * the stored ones. The fixture builds a parent and a child afresh for each test. Most tests write
 * a complete layout to the child through Apply, change one thing on it or an ancestor, then
 * compare the results with worked numbers. The later tests carry the same layouts into world
 * space, change counting and screen points.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/GameObject.h"

namespace engine::Testing {
namespace {

// The expectations fail inside this helper, so the reported line is the same for each caller; the
// label is what tells one check from another.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    ExpectNear(Vector2(actual), Vector2(expected), what);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

void ExpectNear(const Rect& actual, const Rect& expected) {
    ExpectNear(Vector2{actual.x, actual.y}, Vector2{expected.x, expected.y}, "rect position");
    ExpectNear(Vector2{actual.width, actual.height}, Vector2{expected.width, expected.height},
               "rect size");
}

// The stored values of one rectangle.
struct Layout {
    // Anchors are fractions of the parent's rectangle, 0 at its left or lower edge and 1 at its
    // right or upper edge.
    Vector2 anchorMin;
    Vector2 anchorMax;
    // A fraction of the rectangle's own size; it marks the point that the local position places.
    Vector2 pivot;
    // Runs from the anchor reference point, found by applying the pivot fraction between the two
    // anchors, to the pivot.
    Vector2 anchoredPosition;
    // Added to the distance between the anchors, so a negative value makes the rectangle smaller
    // than that span.
    Vector2 sizeDelta;
};

// Writes all five values, so nothing from an earlier layout survives when the same rectangle is
// used again.
void Apply(RectTransform& rect, const Layout& layout) {
    rect.SetAnchorMin(layout.anchorMin);
    rect.SetAnchorMax(layout.anchorMax);
    rect.SetPivot(layout.pivot);
    rect.SetAnchoredPosition(layout.anchoredPosition);
    rect.SetSizeDelta(layout.sizeDelta);
}

// Anchors (0.2, 0.1)-(0.6, 0.5), pivot (0.25, 0.75): offsets (0.5, -19) and (10.5, 1).
const Layout kOffCentre{{0.2f, 0.1f}, {0.6f, 0.5f}, {0.25f, 0.75f}, {3, -4}, {10, 20}};

// A child rectangle in a 200 x 100 parent whose pivot is its middle: the parent's rectangle
// runs from (-100, -50) to (100, 50) in its local space.
class RectTransforms : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = &Rectangle("parent");
        parent->SetSizeDelta({200, 100});
        child = &Rectangle("child");
        // Passing false keeps the layout values instead of the world place, so the child is laid
        // out afresh in the parent.
        child->SetParent(parent, false);
    }

    static RectTransform& Rectangle(const char* name) {
        return *GameObject::Create<RectTransform>(name)->GetComponent<RectTransform>();
    }

    RectTransform* parent = nullptr;
    RectTransform* child = nullptr;
};

TEST_F(RectTransforms, AnInterfaceObjectCarriesItsRectangleAsItsOnlyTransform) {
    GameObject* panel = GameObject::Create<RectTransform>("panel", false);
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_EQ(panel->components().size(), 1u);
    EXPECT_EQ(panel->GetComponent<RectTransform>(), &panel->transform());
    EXPECT_EQ(panel->GetComponent<Transform>(), &panel->transform());
    // Plain objects keep a plain transform.
    EXPECT_EQ(GameObject::Create("plain")->GetComponent<RectTransform>(), nullptr);
}

TEST_F(RectTransforms, TheStoredValuesPlaceAndSizeTheRectangleInItsParent) {
    struct Row {
        const char* what;
        Layout layout;
        // In the rectangle's own space with the pivot as origin, so its position is minus pivot
        // times size.
        Rect rect;
        Vector2 localPosition;
        // The offsets run from the lower anchor to the lower left corner and from the upper anchor
        // to the upper right corner.
        Vector2 offsetMin;
        Vector2 offsetMax;
    };
    // The off-centre row, traced: the anchors fall at (-60, -40) and (20, 0) in the parent, a span
    // of 80 x 40, so the size is 90 x 60. The reference point is (-60 + 0.25 * 80, -40 + 0.75 *
    // 40) = (-40, -10), and adding (3, -4) gives the local position (-37, -14).
    const std::vector<Row> rows{
        {"centred point anchor",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {40, 30}},
         {-20, -15, 40, 30},
         {10, 20},
         {-10, 5},
         {30, 35}},
        {"lower left corner, pivot at its corner",
         {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {40, 30}},
         {0, 0, 40, 30},
         {-95, -45},
         {5, 5},
         {45, 35}},
        {"stretched with a margin",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}},
         {-90, -45, 180, 90},
         {0, 0},
         {10, 5},
         {-10, -5}},
        {"top strip, pivot bottom right",
         {{0, 1}, {1, 1}, {1, 0}, {0, -30}, {0, 30}},
         {-200, 0, 200, 30},
         {100, 20},
         {0, -30},
         {0, 0}},
        {"off-centre anchors and pivot",
         kOffCentre,
         {-22.5f, -45, 90, 60},
         {-37, -14},
         {0.5f, -19},
         {10.5f, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Apply(*child, row.layout);
        ExpectNear(child->rect(), row.rect);
        ExpectNear(Vector2(child->localPosition()), row.localPosition, "local position");
        ExpectNear(child->offsetMin(), row.offsetMin, "offset min");
        ExpectNear(child->offsetMax(), row.offsetMax, "offset max");
    }
}

TEST_F(RectTransforms, EachSetterKeepsWhatItPromises) {
    struct Row {
        const char* what;
        std::function<void(RectTransform&)> set;
        Vector2 anchoredPosition;
        Vector2 sizeDelta;
        Vector2 offsetMin;
        Vector2 offsetMax;
    };
    // Anchor, pivot and size delta setters leave the other stored values alone, so the rectangle
    // itself may move. Offset setters hold the opposite offset and rewrite anchored position and
    // size delta together.
    const std::vector<Row> rows{
        {"anchor min",
         [](RectTransform& r) {
             r.SetAnchorMin({0, 0});
         },
         {3, -4},
         {10, 20},
         {0.5f, -19},
         {10.5f, 1}},
        {"anchor max",
         [](RectTransform& r) {
             r.SetAnchorMax({1, 1});
         },
         {3, -4},
         {10, 20},
         {0.5f, -19},
         {10.5f, 1}},
        {"offset min keeps offset max",
         [](RectTransform& r) {
             // Size delta becomes (10.5 - 1, 1 - 2) = (9.5, -1), and the anchored position is the
             // new offset plus pivot times that: 1 + 0.25 * 9.5 = 3.375 and 2 - 0.75 = 1.25.
             r.SetOffsetMin({1, 2});
         },
         {3.375f, 1.25f},
         {9.5f, -1},
         {1, 2},
         {10.5f, 1}},
        {"offset max keeps offset min",
         [](RectTransform& r) {
             r.SetOffsetMax({0, 0});
         },
         {0.375f, -4.75f},
         {-0.5f, 19},
         {0.5f, -19},
         {0, 0}},
        {"pivot moves the edges",
         [](RectTransform& r) {
             // With the pivot at the lower left, offset min equals the anchored position and
             // offset max adds the whole size delta.
             r.SetPivot({0, 0});
         },
         {3, -4},
         {10, 20},
         {3, -4},
         {13, 16}},
        {"size delta",
         [](RectTransform& r) {
             r.SetSizeDelta({2, 4});
         },
         {3, -4},
         {2, 4},
         {2.5f, -7},
         {4.5f, -3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from the same layout, because the setter of the row before has changed
        // the child.
        Apply(*child, kOffCentre);
        row.set(*child);
        ExpectNear(child->anchoredPosition(), row.anchoredPosition, "anchored position");
        ExpectNear(child->sizeDelta(), row.sizeDelta, "size delta");
        ExpectNear(child->offsetMin(), row.offsetMin, "offset min");
        ExpectNear(child->offsetMax(), row.offsetMax, "offset max");
    }
    // The last write wins when a snapshot is written back value by value.
    Apply(*child, kOffCentre);
    child->SetAnchoredPosition({7, 7});
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    // The two offset writes replace the anchored position (7, 7): size delta ends as (-40, -20)
    // and, with pivot (0.25, 0.75), the anchored position as (10, -5).
    child->SetOffsetMin({20, 10});
    child->SetOffsetMax({-20, -10});
    ExpectNear(child->rect(), {-40, -60, 160, 80});
    ExpectNear(child->offsetMin(), {20, 10}, "offset min");
    ExpectNear(child->offsetMax(), {-20, -10}, "offset max");
}

TEST_F(RectTransforms, ChildrenFollowTheirParentsRectangle) {
    Apply(*child, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
    RectTransform& corner = Rectangle("corner");
    corner.SetParent(child, false);
    // Pinned by its pivot to the child's upper right corner. The child is 180 x 80 about its
    // middle, which puts that corner at (90, 40).
    Apply(corner, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10}});
    ExpectNear(corner.localPosition(), {90, 40, 0}, "corner before");
    const auto counts = corner.changeCount();

    parent->SetSizeDelta({400, 300});
    ExpectNear(child->rect(), {-190, -140, 380, 280});
    ExpectNear(corner.localPosition(), {190, 140, 0}, "corner after the parent grew");
    // Nothing was written to the corner itself; a move caused by an ancestor two levels up must
    // count as a change too.
    EXPECT_GT(corner.changeCount(), counts);
    // The parent's pivot moves its rectangle in its own space, and the children with it.
    parent->SetPivot({0, 0});
    ExpectNear(child->localPosition(), {200, 150, 0}, "child after the parent's pivot moved");
    ExpectNear(corner.position() - parent->position(), {390, 290, 0}, "corner in the world");

    // A rectangle moved to a new parent keeps its world place, or its layout when asked.
    RectTransform& other = Rectangle("other");
    other.SetSizeDelta({50, 50});
    other.SetPosition({1000, 0, 0});
    corner.SetParent(&other, true);
    ExpectNear(corner.position(), parent->TransformPoint({390, 290, 0}), "world place kept");
    // Keeping the world place rewrote this value, which is now measured from the upper right
    // corner of the new parent.
    const Vector2 anchored = corner.anchoredPosition();
    corner.SetParent(child, false);
    ExpectNear(corner.anchoredPosition(), anchored, "layout kept");
    ExpectNear(Vector2(corner.localPosition()), Vector2{190, 140} + anchored,
               "placed from the new parent");
    // A stretched rectangle takes its size from its new parent, and its children follow.
    child->SetParent(&other, false);
    // The size is 50 - 20 = 30 each way, so the child's upper right corner lies at (15, 15).
    ExpectNear(child->rect(), {-15, -15, 30, 30});
    ExpectNear(Vector2(corner.localPosition()), Vector2{15, 15} + anchored,
               "placed in the moved parent");
}

TEST_F(RectTransforms, WritingThePositionMovesTheAnchoredPosition) {
    Apply(*child, kOffCentre);
    child->SetLocalPosition({0, 0, 5});
    // The reference point is (-40, -10), so a local position of (0, 0) needs an anchored position
    // of (40, 10). Depth has no part in the layout and is stored as written.
    ExpectNear(child->anchoredPosition(), {40, 10}, "from the anchor reference point");
    EXPECT_EQ(child->localPosition().z, 5);
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalPosition({100, 100, 0});
    // Undoing the parent's offset and scale gives (100 - 100) / 2 = 0 on x and y, the same local
    // place as before.
    child->SetPosition({100, 100, 5});
    ExpectNear(child->anchoredPosition(), {40, 10}, "through the parent's scale");
    // Placing it again from the parent keeps the position just written.
    parent->SetSizeDelta({300, 100});
    parent->SetSizeDelta({200, 100});
    ExpectNear(child->localPosition(), {0, 0, 5}, "kept");
}

TEST_F(RectTransforms, WorldCornersFollowEveryAncestor) {
    Apply(*child, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {20, 10}});
    parent->SetLocalPosition({1000, 0, 3});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 2});
    // The child covers the parent's local (-100, -50)-(-80, -40); the parent turns local x
    // into world y and doubles.
    const auto corners = child->GetWorldCorners();
    // A quarter turn maps (x, y) to (-y, x): (-100, -50) becomes (50, -100), doubled (100, -200),
    // then shifted by 1000. The corner order follows the rectangle's own axes, so its bottom left
    // has the larger world x here.
    ExpectNear(corners[0], {1100, -200, 3}, "bottom left");
    ExpectNear(corners[1], {1080, -200, 3}, "top left");
    ExpectNear(corners[2], {1080, -160, 3}, "top right");
    ExpectNear(corners[3], {1100, -160, 3}, "bottom right");
}

TEST_F(RectTransforms, TheChangeCountMovesOnlyForARealChange) {
    Apply(*child, kOffCentre);
    const auto before = child->changeCount();
    Apply(*child, kOffCentre);
    // Writing an offset recomputes anchored position and size delta. These numbers are exact in
    // binary, so the recomputed values equal the stored ones and count as no change.
    child->SetOffsetMin(child->offsetMin());
    parent->SetSizeDelta({200, 100});
    EXPECT_EQ(child->changeCount(), before);
    child->SetSizeDelta({11, 20});
    EXPECT_GT(child->changeCount(), before);
}

TEST_F(RectTransforms, AScreenPointMeetsTheRectanglesPlane) {
    // Without a camera a screen pixel is a world unit, the line runs along z.
    parent->SetLocalPosition({300, 200, 7});
    Apply(*child, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40}});
    const auto world = child->ScreenPointToWorldPoint({310, 190}, nullptr);
    // Stops the test before an empty result is dereferenced.
    ASSERT_TRUE(world);
    ExpectNear(*world, {310, 190, 7}, "on the plane");
    const auto local = child->ScreenPointToLocalPoint({310, 190}, nullptr);
    ASSERT_TRUE(local);
    ExpectNear(*local, {10, -10}, "local");
    // Turned edge on, the plane holds the line: no point.
    child->SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(child->ScreenPointToWorldPoint({310, 190}, nullptr));
    // Flattened to nothing, likewise.
    child->SetLocalEulerAngles({0, 0, 0});
    // A zero x scale leaves the rectangle without a width direction, so no local x can be
    // recovered.
    child->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(child->ScreenPointToLocalPoint({310, 190}, nullptr));
}

}  // namespace
}  // namespace engine::Testing
