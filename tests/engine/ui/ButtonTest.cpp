/*
 * Drives one button with scripted pointer events and checks its state, the tint of its graphic and
 * the number of clicks its listener saw. The fixture builds the button and counts clicks; the
 * tests change its properties, play events through the event system or call Click() directly, and
 * compare the tint with the button's own colours. In the first test the steps follow on from one
 * another: each begins with the pointer, selection and click count the step before it left.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine::Testing {
namespace {

// A button with an image at (100, 100)-(300, 160) of an overlay canvas on a 1280 × 720
// screen, pressed through the event system by scripted input.
class ButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        button = &AddButton("play", 100, 100, 200, 60);
        image = button->gameObject().GetComponent<Image>();
        button->onClick.Add([this] { ++clicks; });
    }

    // The colours are read from the button itself, so the expectations follow its palette. The
    // return after the switch is reached just for a value outside the five cases.
    Color TintOf(Button::State state) const {
        switch (state) {
            case Button::State::Normal:
                return button->normalColor;
            case Button::State::Hovered:
                return button->hoveredColor;
            case Button::State::Pressed:
                return button->pressedColor;
            case Button::State::Selected:
                return button->selectedColor;
            case Button::State::Disabled:
                return button->disabledColor;
        }
        return {};
    }

    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

using E = InputEvent;
using State = Button::State;
constexpr MouseButton kLeft = MouseButton::Left;
const Vector2 kOver{150, 130};
const Vector2 kAway{600, 400};

TEST_F(ButtonTest, PointersPressItAndItsGraphicIsTintedByItsState) {
    // A step makes its change first and then plays its events. Its click count is a running total:
    // 1 after the first release over the button, still 1 after the release away from it, 4 after
    // the last finger is lifted.
    const struct {
        const char* name;
        std::function<void()> change;
        std::vector<InputEvent> events;
        State state;
        int clicks;
    } steps[] = {
        {"at rest", {}, {}, State::Normal, 0},
        {"the mouse over it", {}, {E::MouseMotion(kOver)}, State::Hovered, 0},
        {"held down", {}, {E::MouseButtonDown(kLeft, kOver)}, State::Pressed, 0},
        {"held and moved off it", {}, {E::MouseMotion(kAway)}, State::Normal, 0},
        {"held and back over it", {}, {E::MouseMotion(kOver)}, State::Pressed, 0},
        {"released over it", {}, {E::MouseButtonUp(kLeft, kOver)}, State::Hovered, 1},
        {"pressed and released away from it",
         {},
         {E::MouseButtonDown(kLeft, kOver), E::MouseMotion(kAway), E::MouseButtonUp(kLeft, kAway)},
         State::Normal,
         1},
        {"the right button does not press it",
         {},
         {E::MouseMotion(kOver), E::MouseButtonDown(MouseButton::Right, kOver),
          E::MouseButtonUp(MouseButton::Right, kOver)},
         State::Hovered,
         1},
        {"selected",
         [&] { events.SetSelectedGameObject(&button->gameObject()); },
         {},
         State::Selected,
         1},
        {"selected and held down", {}, {E::MouseButtonDown(kLeft, kOver)}, State::Pressed, 1},
        {"selected and released", {}, {E::MouseButtonUp(kLeft, kOver)}, State::Selected, 2},
        {"not interactable",
         [&] { button->interactable = false; },
         {E::MouseButtonDown(kLeft, kOver), E::MouseButtonUp(kLeft, kOver)},
         State::Disabled,
         2},
        {"interactable again, not selected, the mouse away",
         [&] {
             button->interactable = true;
             // Cleared explicitly, so that the Normal state expected here does not depend on what
             // the selection did while the button was not interactable.
             events.SetSelectedGameObject(nullptr);
         },
         {E::MouseMotion(kAway)},
         State::Normal,
         2},
        {"a tap", {}, {E::TouchDown(0, kOver), E::TouchUp(0, kOver)}, State::Normal, 3},
        {"a finger held on it", {}, {E::TouchDown(0, kOver)}, State::Pressed, 3},
        {"the finger lifted", {}, {E::TouchUp(0, kOver)}, State::Normal, 4},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Calling an empty std::function throws, so steps without a change must skip this.
        if (step.change) {
            step.change();
        }
        Play(step.events);
        EXPECT_EQ(button->state(), step.state);
        EXPECT_EQ(image->stateTint, TintOf(step.state));
        EXPECT_EQ(clicks, step.clicks);
    }
}

TEST_F(ButtonTest, ItTintsItsTargetGraphicAndADisabledButtonLeavesItUntinted) {
    Image& frame =
        *MakePanel("frame", button->transform(), 0, 0, 200, 60).gameObject().AddComponent<Image>();
    // The frame covers the whole button as its child, so it is kept from being a pointer target of
    // its own.
    frame.raycastTarget = false;
    button->targetGraphic = &frame;
    Play({E::MouseMotion(kOver)});
    EXPECT_EQ(frame.stateTint, button->hoveredColor);
    EXPECT_EQ(image->stateTint, (Color{1, 1, 1, 1})) << "not its own graphic";
    EXPECT_EQ(frame.drawnColor(), button->hoveredColor) << "a white graphic shows the tint";

    // The mouse is still over the button, yet the normal colour must be back straight after this
    // call, before more events are played.
    button->SetEnabled(false);
    EXPECT_EQ(frame.stateTint, button->normalColor);
    Play({E::MouseButtonDown(kLeft, kOver), E::MouseButtonUp(kLeft, kOver)});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(frame.stateTint, button->normalColor);
}

TEST_F(ButtonTest, AClickReachesTheListenersOnlyWhenTheButtonCanBePressed) {
    struct Case {
        const char* name;
        bool interactable;
        bool enabled;
        bool active;
        bool pressed;
    };
    for (const Case& c : {Case{"pressable", true, true, true, true},
                          Case{"not interactable", false, true, true, false},
                          Case{"disabled", true, false, true, false},
                          Case{"inactive object", true, true, false, false}}) {
        SCOPED_TRACE(c.name);
        // The cases share one button, so the count restarts and all three switches are written
        // each time; a setting left by the case before would otherwise decide the result.
        clicks = 0;
        button->interactable = c.interactable;
        button->SetEnabled(c.enabled);
        button->gameObject().SetActive(c.active);
        // No pointer is involved: the return value of Click() and the listener's count must agree
        // on whether the press went through.
        EXPECT_EQ(button->Click(), c.pressed);
        EXPECT_EQ(clicks, c.pressed ? 1 : 0);
    }
}

}  // namespace
}  // namespace engine::Testing
