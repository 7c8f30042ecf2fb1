/*
 * Drives a slider by mouse, arrow keys, pad and direct calls, and checks its value, the anchors of
 * its fill and handle, and the notifications it sends. Input played through the fixture reaches
 * the slider by way of the event system, which also moves the selection between the slider and the
 * buttons around it. Every notified value lands in one list, so a test can check both what was
 * reported and what stayed silent.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "WidgetTestSupport.h"

namespace engine::Testing {
namespace {

using E = InputEvent;
constexpr MouseButton kLeft = MouseButton::Left;

// A 0-to-100 slider whose track covers (100, 300)-(300, 320), with a fill and a handle, in a
// column between a button above and one below.
class SliderTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        AddButton("above", 100, 400, 200, 40);
        AddButton("below", 100, 200, 200, 40);
        GameObject& track = AddImageObject("slider", 100, 300, 200, 20);
        // Fill and handle start at the track's left edge; from then on the slider moves them
        // through their horizontal anchors.
        fill = &MakePanel("fill", track.transform(), 0, 0, 0, 20);
        handle = &MakePanel("handle", track.transform(), 0, 0, 10, 20);
        slider = track.AddComponent<Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        // The range ends at 1 until this is set, so values such as 50 would be clamped without it.
        slider->SetMaxValue(100);
        // Added last, so the list holds just what the test itself causes. The callback captures
        // the fixture and must not run after it is gone.
        slider->onValueChanged.Add([this](float value) { changes.push_back(value); });
    }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, PressJumpsToThePointAndDragFollowsAlongTheTrack) {
    Play({E::MouseMotion({150, 310}), E::MouseButtonDown(kLeft, {150, 310})});
    // The press is 50 units along a track 200 wide, a quarter of the range.
    EXPECT_FLOAT_EQ(slider->value(), 25);
    EXPECT_STREQ(SelectedName(), "slider");
    // The pointer is now above the track, yet the drag goes on and only its x counts: 150 / 200
    // gives 75.
    Play({E::MouseMotion({250, 360})});
    EXPECT_FLOAT_EQ(slider->value(), 75);
    // Past the ends it stays at the ends.
    Play({E::MouseMotion({40, 310})});
    EXPECT_FLOAT_EQ(slider->value(), 0);
    Play({E::MouseMotion({900, 310})});
    Play({E::MouseButtonUp(kLeft, {900, 310})});
    EXPECT_FLOAT_EQ(slider->value(), 100);
    // One entry for each change; the release at the end reports nothing more.
    EXPECT_EQ(changes, (std::vector<float>{25, 75, 0, 100}));
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    slider->SetValue(40);
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.4f);
    // Both handle anchors sit at the value, so the handle keeps its own width, while the fill
    // stretches from 0 to the value.
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.4f);
    EXPECT_FLOAT_EQ(handle->anchorMax().x, 0.4f);
    // The vertical anchors stay the scene's.
    EXPECT_FLOAT_EQ(fill->anchorMax().y, 0);
}

TEST_F(SliderTest, LeftAndRightStepTheSelectedSliderWhileUpAndDownNavigate) {
    events.SetSelectedGameObject(&slider->gameObject());
    slider->SetValue(50);
    // A step is a twentieth of the range, here 5.
    Press({KeyCode::RightArrow});
    EXPECT_FLOAT_EQ(slider->value(), 55);
    Press({KeyCode::LeftArrow});
    Press({KeyCode::LeftArrow});
    EXPECT_FLOAT_EQ(slider->value(), 45);
    EXPECT_STREQ(SelectedName(), "slider");
    // A pad steps through the same calls.
    EXPECT_TRUE(events.Move(MoveDirection::Right));
    EXPECT_FLOAT_EQ(slider->value(), 50);
    Press({KeyCode::DownArrow});
    EXPECT_STREQ(SelectedName(), "below");
    // The first press returns from the lower button to the slider and the second goes on to the
    // upper one; neither touches the value.
    Press({KeyCode::UpArrow});
    Press({KeyCode::UpArrow});
    EXPECT_STREQ(SelectedName(), "above");
    EXPECT_FLOAT_EQ(slider->value(), 50);
}

// The pad in use steps it as the arrows do: the d-pad once a press, the stick once a push.
TEST_F(SliderTest, ThePadStepsTheSelectedSliderByAStepOfTheRange) {
    Play({E::GamepadAdded(2)});
    events.SetSelectedGameObject(&slider->gameObject());
    slider->SetValue(50);
    Play({E::GamepadButtonDown(2, GamepadButton::DPadRight)});
    Play({E::GamepadButtonUp(2, GamepadButton::DPadRight)});
    EXPECT_FLOAT_EQ(slider->value(), 55);
    Play({E::GamepadAxisMotion(2, GamepadAxis::LeftX, -0.9f)});
    // The stick is still held in this empty frame, and holding it must not step again.
    Play({});
    EXPECT_FLOAT_EQ(slider->value(), 50) << "one step for one push";
    // The stick has to come back to the middle before another push counts.
    Play({E::GamepadAxisMotion(2, GamepadAxis::LeftX, 0)});
    Play({E::GamepadAxisMotion(2, GamepadAxis::LeftX, -0.9f)});
    EXPECT_FLOAT_EQ(slider->value(), 45);
    EXPECT_STREQ(SelectedName(), "slider");
}

TEST_F(SliderTest, StepsStopAtTheEndsOfTheRange) {
    events.SetSelectedGameObject(&slider->gameObject());
    slider->SetValue(98);
    Press({KeyCode::RightArrow});
    // The first press would reach 103 and is clamped to 100; the second changes nothing and so
    // adds no entry to the list.
    Press({KeyCode::RightArrow});
    EXPECT_FLOAT_EQ(slider->value(), 100);
    EXPECT_EQ(changes, (std::vector<float>{98, 100}));
    EXPECT_STREQ(SelectedName(), "slider");
}

TEST_F(SliderTest, WholeNumbersRoundHalvesAwayFromZeroAndStepByAtLeastOne) {
    struct Case {
        float min, max, set, expected, afterStep;
    };
    // In the third case -2.5 rounds to -3, and the range of 20 gives a step of exactly 1. In the
    // last, a twentieth of 10 is 0.5, which would not reach the next whole number, so the step is
    // raised to 1 and 4 becomes 5.
    for (const Case& c : {Case{0, 100, 32.5f, 33, 38}, Case{0, 100, 33.4f, 33, 38},
                          Case{-10, 10, -2.5f, -3, -2}, Case{0, 10, 4.4f, 4, 5}}) {
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(true);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set;
        // True means the slider used the move itself, so it is not left for navigation.
        EXPECT_TRUE(slider->OnMove(MoveDirection::Right));
        EXPECT_FLOAT_EQ(slider->value(), c.afterStep) << c.set;
        // Turned off again so that the next range is set without rounding.
        slider->SetWholeNumbers(false);
    }
}

TEST_F(SliderTest, ValuesAreKeptInTheRangeAndOnlyChangesNotify) {
    slider->SetValue(250);
    EXPECT_FLOAT_EQ(slider->value(), 100);
    slider->SetValue(100);
    // Skips the callback but still moves the fill, so the picture and the value stay in step.
    slider->SetValueWithoutNotify(20);
    EXPECT_FLOAT_EQ(slider->value(), 20);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.2f);
    // A narrower range moves the value into it, and says so.
    slider->SetMaxValue(10);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // NaN compares false with both ends of the range, so a plain clamp could let it through; it
    // must leave the value alone and notify nobody.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_EQ(changes, (std::vector<float>{100, 10}));
}

TEST_F(SliderTest, ARangeSetAfterTheValueHasAlreadyClampedIt) {
    Slider& fresh = *AddImageObject("fresh", 100, 500, 200, 20).AddComponent<Slider>();
    fresh.SetValue(50);
    fresh.SetMaxValue(100);
    // The value was cut to the initial maximum of 1 when it was set, and the 50 is not remembered.
    // Callers must set the range first.
    EXPECT_FLOAT_EQ(fresh.value(), 1);
}

TEST_F(SliderTest, ASliderThatCannotBeMovedLeavesItsStepsToNavigation) {
    AddButton("right", 400, 300, 100, 20);
    slider->SetValue(50);
    events.SetSelectedGameObject(&slider->gameObject());
    // The slider obeys the interactable flag of its button, for the pointer as well as for steps.
    slider->button()->interactable = false;
    // On a working slider this press and drag would give 25 and then 75.
    Play({E::MouseMotion({150, 310}), E::MouseButtonDown(kLeft, {150, 310})});
    Play({E::MouseMotion({250, 310}), E::MouseButtonUp(kLeft, {250, 310})});
    Press({KeyCode::RightArrow});
    EXPECT_FLOAT_EQ(slider->value(), 50);
    // The refused step becomes navigation, which finds the button to the right in the same row.
    EXPECT_STREQ(SelectedName(), "right");
}

}  // namespace
}  // namespace engine::Testing
