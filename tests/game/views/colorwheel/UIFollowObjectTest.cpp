#include "game/views/colorwheel/UIFollowObject.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Testing::MakeCanvas;
using engine::Testing::MakePanel;

class UIFollowObjectTest : public engine::Testing::UiTest {
protected:
    // The target 40 × 40 on one overlay canvas; the follower in a panel of another canvas
    // whose units are two screen pixels, the panel covering (100, 50)-(500, 450) of the
    // screen with its pivot in the middle.
    void SetUp() override {
        UiTest::SetUp();
        engine::World& world = engine::World::Instance();
        world.BeginConstruction();
        target = &MakePanel("target", MakeCanvas("board canvas").transform(), 280, 180, 40, 40);
        engine::Canvas& tips = MakeCanvas("tip canvas", 1);
        tips.scaleFactor = 2;
        RectTransform& panel = MakePanel("panel", tips.transform(), 50, 25, 200, 200);
        panel.SetPivot({0.5f, 0.5f});
        panel.SetAnchoredPosition({150, 125});
        follower = &MakePanel("tip", panel, 0, 0, 10, 10);
        follower->gameObject().AddComponent<UIFollowObject>()->targetRect = target;
        world.EndConstruction();
    }

    Vector2 FollowerOnScreen() const { return {follower->position().x, follower->position().y}; }

    RectTransform* target = nullptr;
    RectTransform* follower = nullptr;
};

TEST_F(UIFollowObjectTest, StaysOverItsTargetAcrossCanvases) {
    Frame();
    // The target's pivot (its lower left corner) is at (280, 180) on the screen: 90, 65 units
    // of two pixels from the panel's lower left corner.
    EXPECT_EQ(follower->anchoredPosition(), (Vector2{90, 65}));
    EXPECT_EQ(FollowerOnScreen(), (Vector2{280, 180}));

    target->SetAnchoredPosition({400, 300});
    Frame();
    EXPECT_EQ(FollowerOnScreen(), (Vector2{400, 300}));

    // A target that is gone leaves the follower where it was.
    engine::DestroyImmediate(&target->gameObject());
    Frame();
    EXPECT_EQ(FollowerOnScreen(), (Vector2{400, 300}));
}

}  // namespace
