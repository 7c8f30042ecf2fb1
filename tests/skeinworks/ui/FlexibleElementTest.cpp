/*
 * Checks a panel that keeps one layout snapshot for portrait and one for landscape and loads the
 * matching one when the screen's orientation switches. It also checks how this works with the safe
 * area, which narrows the panel's anchors after a switch. The fixture builds a canvas with a panel
 * under it; a test adds the components, sets the screen and its safe area, runs a frame and reads
 * the panel back. The static save and load functions are also tested on their own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnchorsTestSupport.h"
#include "UiTestSupport.h"
#include "skeinworks/ui/FlexibleElement.h"
#include "skeinworks/ui/OrientationAspectProvider.h"
#include "skeinworks/ui/SafeArea.h"

namespace Tessaro::UI {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Testing::ExpectAnchors;
using Orientation = FlexibleElement::Orientation;

class FlexibleElements : public engine::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &engine::Testing::MakeCanvas("canvas");
        rect = GameObject::Create<RectTransform>("panel")->GetComponent<RectTransform>();
        rect->SetParent(&canvas->rectTransform(), false);
    }

    // A ready snapshot of anchors with no offsets and no recorded scale.
    static FlexibleElement::LayoutRectInfo Snapshot(Vector2 anchorMin, Vector2 anchorMax) {
        // A snapshot counts once `ready` is true. DefaultScale stands for "none recorded", so
        // loading such a snapshot leaves the panel's scale alone.
        return {.ready = true,
                .pivot = {0, 0},
                .anchorMin = anchorMin,
                .anchorMax = anchorMax,
                .offsetMin = {0, 0},
                .offsetMax = {0, 0},
                .scale = FlexibleElement::DefaultScale};
    }

    engine::Canvas* canvas = nullptr;
    RectTransform* rect = nullptr;
};

// Landscape begins when width / height reaches the switch point, 1 by default: 1080 / 1081 falls
// just short. With the provider's 1.5, 1600 / 1081 is about 1.480 and 1622 / 1081 about 1.5005.
// The provider takes effect although it is added after the element and no frame runs in between.
TEST_F(FlexibleElements, LandscapeStartsAtTheSwitchPoint) {
    auto* element = rect->gameObject().AddComponent<FlexibleElement>();
    struct Case {
        const char* name;
        int width;
        int height;
        Orientation expected;
    };
    const Case byDefault[] = {
        {"square counts as landscape", 1080, 1080, Orientation::LANDSCAPE},
        {"one pixel taller is portrait", 1080, 1081, Orientation::PORTRAIT},
        {"no pixels at all has no ratio", 0, 0, Orientation::PORTRAIT},
    };
    for (const Case& c : byDefault) {
        EXPECT_EQ(element->GetOrientation(c.width, c.height), c.expected) << c.name;
    }
    // A provider above sets the point for the elements below it; their own overrides it.
    canvas->gameObject().AddComponent<OrientationAspectProvider>()->LandscapeAspectRatio = 1.5f;
    EXPECT_EQ(element->GetOrientation(1600, 1081), Orientation::PORTRAIT);
    EXPECT_EQ(element->GetOrientation(1622, 1081), Orientation::LANDSCAPE);
    element->useCustomAspectSwitch = true;
    element->switchingPoint = 0.75f;
    // 0.8 is under the provider's 1.5 but over the element's own 0.75, so this result shows which
    // of the two wins.
    EXPECT_EQ(element->GetOrientation(800, 1000), Orientation::LANDSCAPE);
}

TEST_F(FlexibleElements, EachSwitchLoadsItsLayoutAndAppliesTheSafeAreaInTheSameFrame) {
    rect->SetLocalScale({2, 2, 1});
    auto* safe = rect->gameObject().AddComponent<SafeArea>();
    auto* element = rect->gameObject().AddComponent<FlexibleElement>();
    element->portrait = Snapshot({0, 0.8f}, {1, 1});
    element->landscape = Snapshot({0, 0}, {0.3f, 1});
    element->landscape.scale = {1, 1, 1};

    engine::Screen::Set(1000, 2000, 400);
    engine::Screen::SetSafeArea({0, 100, 1000, 1800});
    Frame();
    // The safe area spans 0.05 to 0.95 of the height, and the snapshot's anchors are mapped into
    // that span: 0.05 + 0.8 * 0.9 = 0.77, and 1 becomes 0.95.
    ExpectAnchors(*rect, {0, 0.77f}, {1, 0.95f});
    EXPECT_EQ(rect->localScale(), (engine::Vector3{2, 2, 1})) << "no scale in the snapshot";

    // Several turns reveal any build-up. Were the safe area applied to anchors it had already
    // narrowed, 0.77 would become 0.05 + 0.77 * 0.9 = 0.743. In landscape the same mapping runs
    // along x: 0.05 + 0.3 * 0.9 = 0.32.
    for (int turn = 0; turn < 3; ++turn) {
        engine::Screen::Set(2000, 1000, 400);
        engine::Screen::SetSafeArea({100, 0, 1800, 1000});
        Frame();
        ExpectAnchors(*rect, {0.05f, 0}, {0.32f, 1});
        EXPECT_EQ(rect->localScale(), (engine::Vector3{1, 1, 1}));
        engine::Screen::Set(1000, 2000, 400);
        engine::Screen::SetSafeArea({0, 100, 1000, 1800});
        Frame();
        ExpectAnchors(*rect, {0, 0.77f}, {1, 0.95f});
    }
    EXPECT_EQ(safe->LastSafeArea, (engine::Rect{0, 100, 1000, 1800}));

    // A layout changed by hand stays until the next switch.
    rect->SetAnchorMin({0.4f, 0.4f});
    Frame();
    EXPECT_EQ(rect->anchorMin(), (Vector2{0.4f, 0.4f}));
}

TEST_F(FlexibleElements, WithoutSnapshotsTheSafeAreaIsAppliedOnceNotAgainAtEverySwitch) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->gameObject().AddComponent<SafeArea>();
    rect->gameObject().AddComponent<FlexibleElement>();
    engine::Screen::Set(1000, 2000, 400);
    engine::Screen::SetSafeArea({0, 100, 1000, 1800});
    Frame();
    // No snapshot restores the anchors here, so the narrowing of the previous orientation has to
    // be undone before the next one is applied. Otherwise 0.05 would grow to 0.095, and the x
    // anchors would not return to 0 and 1 in portrait.
    for (int turn = 0; turn < 3; ++turn) {
        engine::Screen::Set(2000, 1000, 400);
        engine::Screen::SetSafeArea({100, 0, 1800, 1000});
        Frame();
        ExpectAnchors(*rect, {0.05f, 0}, {0.95f, 1});
        engine::Screen::Set(1000, 2000, 400);
        engine::Screen::SetSafeArea({0, 100, 1000, 1800});
        Frame();
        ExpectAnchors(*rect, {0, 0.05f}, {1, 0.95f});
    }
}

TEST_F(FlexibleElements, SaveOrientationTakesTheSnapshotThatLoadOrientationWritesBack) {
    rect->SetAnchorMin({0.1f, 0.2f});
    rect->SetAnchorMax({0.9f, 0.7f});
    rect->SetOffsetMin({5, 6});
    rect->SetOffsetMax({-7, -8});
    rect->SetLocalScale({1.5f, 1.5f, 1});
    FlexibleElement::LayoutRectInfo info;
    EXPECT_FALSE(info.ready);
    EXPECT_EQ(info.scale, FlexibleElement::DefaultScale);
    FlexibleElement::SaveOrientation(*rect, info);
    EXPECT_TRUE(info.ready);
    // The field called `pivot` holds the anchored position, not the rectangle's pivot.
    EXPECT_EQ(info.pivot, rect->anchoredPosition());

    auto& other = *GameObject::Create<RectTransform>("other")->GetComponent<RectTransform>();
    // Both panels share a parent, so equal anchors and offsets describe the same rectangle.
    other.SetParent(&canvas->rectTransform(), false);
    FlexibleElement::LoadOrientation(info, other);
    EXPECT_EQ(other.anchorMin(), rect->anchorMin());
    EXPECT_EQ(other.anchorMax(), rect->anchorMax());
    EXPECT_EQ(other.offsetMin(), rect->offsetMin());
    EXPECT_EQ(other.offsetMax(), rect->offsetMax());
    EXPECT_EQ(other.localScale(), rect->localScale());
}

// A size of 0 by 0 has no ratio and GetOrientation calls it portrait, so acting on it would load
// the portrait snapshot. The landscape anchors must survive the frame instead.
TEST_F(FlexibleElements, AMinimisedWindowSwitchesNothing) {
    auto* element = rect->gameObject().AddComponent<FlexibleElement>();
    element->portrait = Snapshot({0, 0.8f}, {1, 1});
    element->landscape = Snapshot({0, 0}, {0.3f, 1});
    engine::Screen::Set(2000, 1000, 96);
    Frame();
    ExpectAnchors(*rect, {0, 0}, {0.3f, 1});
    engine::Screen::Set(0, 0, 96);
    Frame();
    ExpectAnchors(*rect, {0, 0}, {0.3f, 1});
    // A division by the zero size would show up here as a value that is not finite.
    EXPECT_TRUE(std::isfinite(rect->offsetMin().x) && std::isfinite(rect->anchoredPosition().x));
}

}  // namespace
}  // namespace Tessaro::UI
