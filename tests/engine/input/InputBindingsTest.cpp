/*
 * Checks how Input answers for named buttons and axes that are bound to keys, mouse buttons, the
 * wheel and gamepads. Each case is a list of frames, each frame a list of events; Run pushes them
 * and begins the frames in order, and the queries then see only the state after the last one. The
 * binding table and the input state are global, so the fixture installs a table before each test
 * and removes it afterwards.
 */
#include "engine/input/InputBindings.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"

namespace engine {
namespace {

using Frames = std::vector<std::vector<InputEvent>>;

// Fire can be pressed from three kinds of device, Horizontal mixes keys with a stick, and Wheel
// has nothing but the wheel, so a value on one axis cannot come from the other's sources.
InputBindings Table() {
    InputBindings bindings;
    bindings.buttons["Fire"] = {.keys = {KeyCode::Space, KeyCode::Return},
                                .mouseButtons = {MouseButton::Left},
                                .gamepadButtons = {GamepadButton::South}};
    bindings.axes["Horizontal"] = {.negativeKey = KeyCode::LeftArrow,
                                   .positiveKey = KeyCode::RightArrow,
                                   .perWheelNotch = 0,
                                   .gamepadAxis = GamepadAxis::LeftX};
    bindings.axes["Wheel"] = {.negativeKey = std::nullopt,
                              .positiveKey = std::nullopt,
                              .perWheelNotch = 0.1f,
                              .gamepadAxis = std::nullopt};
    return bindings;
}

class InputBindingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Input::SetBindings(Table());
    }
    void TearDown() override {
        // Clears held keys as well as the bindings, since either would carry over into the next
        // test.
        Input::Reset();
        Input::SetBindings({});
    }
    // An empty inner list still begins a frame. The cases need this to let one-frame values such
    // as wheel notches run out.
    static void Run(const Frames& frames) {
        for (const auto& events : frames) {
            for (const InputEvent& event : events) {
                Input::Push(event);
            }
            Input::BeginFrame();
        }
    }
};

// Held, down and up describe the named button as a whole, not its single sources. With Space and
// Return both down, letting go of Space changes nothing, and up is reported only when the last
// source is released. A click that starts and ends between two frames is down and up at once but
// not held, so a reader that looks only at held would miss it.
TEST_F(InputBindingsTest, ANamedButtonFollowsAnyOfItsSources) {
    struct Case {
        const char* name;
        Frames frames;
        bool held;
        bool down;
        bool up;
    };
    const Vector2 at{10, 10};
    for (const Case& c : std::vector<Case>{
             {"a key goes down", {{InputEvent::KeyDown(KeyCode::Space)}}, true, true, false},
             {"a gamepad button goes down",
              {{InputEvent::GamepadButtonDown(1, GamepadButton::South)}},
              true,
              true,
              false},
             {"a mouse click between two frames",
              {{InputEvent::MouseButtonDown(MouseButton::Left, at),
                InputEvent::MouseButtonUp(MouseButton::Left, at)}},
              false,
              true,
              true},
             {"one key of two let go: still held, not up",
              {{InputEvent::KeyDown(KeyCode::Space), InputEvent::KeyDown(KeyCode::Return)},
               {InputEvent::KeyUp(KeyCode::Space)}},
              true,
              false,
              false},
             {"the last source let go",
              {{InputEvent::KeyDown(KeyCode::Space)}, {InputEvent::KeyUp(KeyCode::Space)}},
              false,
              false,
              true},
             {"a key that is not bound",
              {{InputEvent::KeyDown(KeyCode::Escape)}},
              false,
              false,
              false},
         }) {
        SCOPED_TRACE(c.name);
        // Drops what the previous case left held, but keeps the bindings, which are set only once
        // in SetUp.
        Input::Reset();
        Run(c.frames);
        EXPECT_EQ(Input::GetButton("Fire"), c.held);
        EXPECT_EQ(Input::GetButtonDown("Fire"), c.down);
        EXPECT_EQ(Input::GetButtonUp("Fire"), c.up);
    }
}

// The two keys of an axis are added first, so both together give 1 - 1 = 0. That result then
// competes with the stick, and the value farther from zero wins with its sign: -1 from the key
// beats 0.5 from the stick. Wheel notches add up within a frame and are scaled by the binding, so
// -1 and -2 at 0.1 per notch read -0.3.
TEST_F(InputBindingsTest, ANamedAxisReadsItsSourceFarthestFromZero) {
    struct Case {
        const char* name;
        Frames frames;
        float horizontal;
        float wheel;
    };
    for (const Case& c : std::vector<Case>{
             {"nothing", {{}}, 0, 0},
             {"the positive key", {{InputEvent::KeyDown(KeyCode::RightArrow)}}, 1, 0},
             {"both keys cancel out",
              {{InputEvent::KeyDown(KeyCode::RightArrow), InputEvent::KeyDown(KeyCode::LeftArrow)}},
              0,
              0},
             {"the key beats a half-tilted stick",
              {{InputEvent::KeyDown(KeyCode::LeftArrow),
                InputEvent::GamepadAxisMotion(0, GamepadAxis::LeftX, 0.5f)}},
              -1,
              0},
             {"the stick alone",
              {{InputEvent::GamepadAxisMotion(0, GamepadAxis::LeftX, -0.75f)}},
              -0.75f,
              0},
             {"three wheel notches in one frame, down",
              {{InputEvent::Wheel({0, -1}), InputEvent::Wheel({0, -2})}},
              0,
              -0.3f},
             {"the wheel's notches count in their own frame only",
              {{InputEvent::Wheel({0, 1})}, {}},
              0,
              0},
         }) {
        SCOPED_TRACE(c.name);
        Input::Reset();
        Run(c.frames);
        // Both axes are read in every case, so a source that leaks into the wrong axis is caught
        // too.
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
        EXPECT_FLOAT_EQ(Input::GetAxis("Wheel"), c.wheel);
    }
}

TEST_F(InputBindingsTest, AnUnknownNameIsNeverDownAndReadsZero) {
    // Puts a button, a key axis and the wheel in use at once, so an unknown name that fell back to
    // a bound entry would not read as idle.
    Run({{InputEvent::KeyDown(KeyCode::Space), InputEvent::KeyDown(KeyCode::RightArrow),
          InputEvent::Wheel({0, 1})}});
    // Proves that the events arrived; without it the checks below would also pass on dead input.
    ASSERT_TRUE(Input::GetButtonDown("Fire"));
    EXPECT_FALSE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    EXPECT_FALSE(Input::GetButtonUp("Jump"));
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Fire"), 0.0f) << "a button's name is no axis";
}

}  // namespace
}  // namespace engine
