/*
 * Checks that SafeArea moves its panel's anchors so that the panel stays inside the usable part of
 * the screen. The tests hang panels under one canvas, set an area with Screen::SetSafeArea and run
 * a frame, then read the anchors; some also force the work with Refresh(true). The screen size
 * from SetUp turns pixels into anchors: 100 px of 2000 is 0.05. Screen is static state, so an area
 * has to be set before the frame that should see it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnchorsTestSupport.h"
#include "UiTestSupport.h"
#include "engine/core/World.h"
#include "skeinworks/ui/SafeArea.h"

namespace Tessaro::UI {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Testing::ExpectAnchors;

// A 1000 × 2000 screen (a phone held upright) under an overlay canvas of scale 1.
class SafeAreas : public engine::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Screen::Set(1000, 2000, 400);
        canvas = &engine::Testing::MakeCanvas("canvas");
    }

    // A panel under `parent` anchored from anchorMin to anchorMax, `inset` in from each edge.
    static RectTransform& AddPanel(engine::Transform& parent, Vector2 anchorMin = {0, 0},
                                   Vector2 anchorMax = {1, 1}, float inset = 0) {
        // The reference points into the new game object, so it must not be used once that object
        // is destroyed.
        auto& rect = *GameObject::Create<RectTransform>("panel")->GetComponent<RectTransform>();
        rect.SetParent(&parent, false);
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        // Inward is positive at the lower left corner and negative at the upper right, so an inset
        // of 20 gives offsets of 20 and -20.
        rect.SetOffsetMin({inset, inset});
        rect.SetOffsetMax({-inset, -inset});
        return rect;
    }

    engine::Canvas* canvas = nullptr;
};

struct PlacementCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    float inset;
    engine::Rect safeArea;
    // When true, anchors are mapped into the area in proportion: 0.9 becomes 0.05 + 0.9 * 0.9 =
    // 0.86. When false, the panel's pixel edges count: an edge at 20 px has to rise 80 px to reach
    // 100, and 80 / 2000 gives the anchor 0.04.
    bool scaleMargins;
    // Moves the panel without squeezing it: 0 to 0.5 becomes 0.05 to 0.55, where scaling alone
    // would end at 0.5.
    bool shift;
    // An area from 100 to 1800 leaves 100 px below and 200 px above; taking 200 for both sides
    // gives 0.1 to 0.9.
    bool centerVertically;
    Vector2 expectedMin;
    Vector2 expectedMax;
};

TEST_F(SafeAreas, PanelsAreAnchoredInsideTheSafeArea) {
    // The last two numbers are width and height, so this area spans y from 100 to 1900.
    const engine::Rect notches{0, 100, 1000, 1800};
    const PlacementCase cases[] = {
        {"a full panel maps onto the safe area",
         {0, 0},
         {1, 1},
         0,
         notches,
         true,
         false,
         false,
         {0, 0.05f},
         {1, 0.95f}},
        // The bottom edge at 20 px lies below the safe area's 100 and lands on it; the top at
        // 1980 lies above 1900; the sides are inside and keep their anchors.
        {"pixel margins move only the edges outside",
         {0, 0},
         {1, 1},
         20,
         notches,
         false,
         false,
         false,
         {0, 0.04f},
         {1, 0.96f}},
        {"a panel anchored to the middle stays there",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         0,
         notches,
         true,
         false,
         false,
         {0.5f, 0.5f},
         {0.5f, 0.5f}},
        {"a corner panel keeps its place in the safe area",
         {0.8f, 0.9f},
         {1, 1},
         0,
         notches,
         true,
         false,
         false,
         {0.8f, 0.86f},
         {1, 0.95f}},
        {"shift keeps the stored height and slides up",
         {0, 0},
         {1, 0.5f},
         0,
         notches,
         true,
         true,
         false,
         {0, 0.05f},
         {1, 0.55f}},
        {"centring takes the larger inset on both sides",
         {0, 0},
         {1, 1},
         0,
         {0, 100, 1000, 1700},
         true,
         false,
         true,
         {0, 0.1f},
         {1, 0.9f}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = AddPanel(canvas->rectTransform(), c.anchorMin, c.anchorMax, c.inset);
        auto* safe = rect.gameObject().AddComponent<SafeArea>();
        safe->ScaleMargins = c.scaleMargins;
        safe->Shift = c.shift;
        safe->CenterVertically = c.centerVertically;
        engine::Screen::SetSafeArea(c.safeArea);
        Frame();
        ExpectAnchors(rect, c.expectedMin, c.expectedMax);
        EXPECT_EQ(safe->LastSafeArea, c.safeArea);
        EXPECT_EQ(rect.offsetMin(), (Vector2{c.inset, c.inset})) << "offsets stay";
        // Clears the canvas for the next case; `rect` and `safe` must not be used after this.
        engine::DestroyImmediate(&rect.gameObject());
    }
}

TEST_F(SafeAreas, EachChangeStartsFromTheStoredLayoutSoNothingDrifts) {
    RectTransform& rect = AddPanel(canvas->rectTransform());
    rect.gameObject().AddComponent<SafeArea>();
    // The first area comes back as the third. If it were worked out from the previous result
    // instead of the stored anchors, 0.05 would become 0.05 + 0.9 * 0.05 = 0.095.
    for (const engine::Rect area :
         {engine::Rect{0, 100, 1000, 1800}, engine::Rect{50, 0, 900, 2000},
          engine::Rect{0, 100, 1000, 1800}}) {
        engine::Screen::SetSafeArea(area);
        Frame();
        // A second frame with the same area must not apply it again.
        Frame();
    }
    ExpectAnchors(rect, {0, 0.05f}, {1, 0.95f});
    // An area as large as the screen has to bring the stored anchors back exactly.
    engine::Screen::SetSafeArea({0, 0, 1000, 2000});
    Frame();
    EXPECT_EQ(rect.anchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(rect.anchorMax(), (Vector2{1, 1}));
}

TEST_F(SafeAreas, OnlyTheOutermostSafeAreaActsUnlessDuplicatesAreAllowed) {
    RectTransform& outer = AddPanel(canvas->rectTransform());
    outer.gameObject().AddComponent<SafeArea>();
    RectTransform& inner = AddPanel(outer);
    auto* nested = inner.gameObject().AddComponent<SafeArea>();
    RectTransform& allowed = AddPanel(outer);
    // This panel insets itself again inside `outer`, which spans 100 to 1900: 5% of those 1800 px
    // is 90, so it ends up between 190 and 1810.
    allowed.gameObject().AddComponent<SafeArea>()->AllowDuplicatesInHierarchy = true;
    engine::Screen::SetSafeArea({0, 100, 1000, 1800});
    Frame();
    ExpectAnchors(outer, {0, 0.05f}, {1, 0.95f});
    ExpectAnchors(inner, {0, 0}, {1, 1});
    ExpectAnchors(allowed, {0, 0.05f}, {1, 0.95f});
    // Forcing replaces the wait for a changed area, but does not lift the rule about nesting.
    nested->Refresh(true);
    ExpectAnchors(inner, {0, 0}, {1, 1});
}

TEST_F(SafeAreas, AnEmptySafeAreaAtStartIsAppliedOnlyWhenItChangesOrIsForced) {
    RectTransform& rect = AddPanel(canvas->rectTransform(), {0.2f, 0.2f}, {0.8f, 0.8f});
    auto* safe = rect.gameObject().AddComponent<SafeArea>();
    engine::Screen::SetSafeArea({0, 0, 0, 0});
    Frame();
    ExpectAnchors(rect, {0.2f, 0.2f}, {0.8f, 0.8f});
    // Scaled into an area of no size, 0.2 and 0.8 both become 0, so the panel collapses onto the
    // corner.
    safe->Refresh(true);
    ExpectAnchors(rect, {0, 0}, {0, 0});
}

TEST_F(SafeAreas, AMinimisedWindowChangesNothingAndWritesNothingNonFinite) {
    RectTransform& rect = AddPanel(canvas->rectTransform());
    auto* safe = rect.gameObject().AddComponent<SafeArea>();
    engine::Screen::SetSafeArea({0, 100, 1000, 1800});
    Frame();
    // Dividing pixels by a zero width or height would give infinity or NaN. The anchors from the
    // last usable size have to stay, even under a forced refresh.
    for (const auto& [width, height] : {std::pair{0, 0}, std::pair{1000, 0}, std::pair{0, 2000}}) {
        engine::Screen::Set(width, height, 400);
        Frame();
        safe->Refresh(true);
        ExpectAnchors(rect, {0, 0.05f}, {1, 0.95f});
        EXPECT_TRUE(std::isfinite(rect.anchorMin().y) && std::isfinite(rect.anchorMax().y));
    }
    // The recorded area stays at the last one that was applied.
    EXPECT_EQ(safe->LastSafeArea, (engine::Rect{0, 100, 1000, 1800}));
}

}  // namespace
}  // namespace Tessaro::UI
