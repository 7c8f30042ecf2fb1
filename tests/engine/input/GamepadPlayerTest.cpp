/*
 * Checks how GamepadPlayer turns gamepad events into named buttons and axes for one player: which
 * pad it listens to, how dead zones and several sources combine into an axis value, and what
 * remains when a pad is unplugged. Events are pushed into the global Input, BeginFrame makes them
 * the current frame's state, and GamepadPlayer is then asked about that state. Both Input and the
 * action table outlive a test, so the fixture sets them up and clears them around each one.
 */
#include "engine/input/GamepadPlayer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/input/Input.h"

namespace engine {
namespace {

using E = InputEvent;
using A = GamepadAxis;
using B = GamepadButton;

class GamepadPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // Horizontal combines a stick with two d-pad buttons, while Zoom has no buttons and sets
        // one trigger against the other. The two axes thus cover both kinds of dead zone and both
        // ways of going negative.
        GamepadPlayer::SetActions({.buttons = {{"Select", {B::South}}},
                                   .axes = {{"Horizontal",
                                             {.positive = {A::LeftX},
                                              .negative = {},
                                              .negativeButton = B::DPadLeft,
                                              .positiveButton = B::DPadRight}},
                                            {"Zoom",
                                             {.positive = {A::RightTrigger},
                                              .negative = {A::LeftTrigger},
                                              .negativeButton = std::nullopt,
                                              .positiveButton = std::nullopt}}}});
    }
    void TearDown() override {
        // An empty table takes the place of the one above, so no test inherits these actions.
        GamepadPlayer::SetActions({});
        Input::Reset();
    }
    static void Frame(const std::vector<InputEvent>& events) {
        for (const InputEvent& event : events) {
            Input::Push(event);
        }
        // Pushed events count only from here, so everything in one call belongs to the same frame.
        Input::BeginFrame();
    }
};

// Player 0 plays with the earliest connected pad still connected, whatever the ids; when it
// goes, the next one takes over in the frame that removes it.
TEST_F(GamepadPlayerTest, PlaysWithTheEarliestConnectedPadStillConnected) {
    EXPECT_EQ(GamepadPlayer::Pad(), std::nullopt);
    // The higher id connects first, so choosing the lowest id instead of the earliest pad would
    // fail here.
    Frame({E::GamepadAdded(7), E::GamepadAdded(2)});
    EXPECT_EQ(GamepadPlayer::Pad(), 7);
    // Pad 2 keeps its button held from here until after it takes over, which sets up the check
    // that an old press is not reported as new.
    Frame({E::GamepadAdded(4), E::GamepadButtonDown(2, B::South)});
    EXPECT_FALSE(GamepadPlayer::GetButtonDown("Select")) << "the second pad is not player 0";
    Frame({E::GamepadRemoved(7)});
    EXPECT_EQ(GamepadPlayer::Pad(), 2);
    EXPECT_FALSE(GamepadPlayer::GetButtonDown("Select")) << "a press from before is no press";
    // The button is still held, so it must go up before it can go down again. Both happen in one
    // frame, and that still counts as a press.
    Frame({E::GamepadButtonUp(2, B::South), E::GamepadButtonDown(2, B::South)});
    EXPECT_TRUE(GamepadPlayer::GetButtonDown("Select"));
    Frame({E::GamepadRemoved(2)});
    EXPECT_EQ(GamepadPlayer::Pad(), 4);
    Frame({E::GamepadRemoved(4)});
    EXPECT_EQ(GamepadPlayer::Pad(), std::nullopt);
    EXPECT_FALSE(GamepadPlayer::GetButtonDown("Select"));
}

// A stick's dead zone is round over both of its axes and lets the raw value through outside;
// a trigger's is on its own value. The d-pad counts when it is farther from 0 than the stick.
TEST_F(GamepadPlayerTest, DeadZonesLetTheRawValueThroughOutside) {
    struct Case {
        const char* name;
        std::vector<InputEvent> events;
        float horizontal;
        float zoom;
    };
    // A tilt of 0.15 on both stick axes has a length of about 0.21, beyond the round zone, so X
    // comes through as its raw 0.15, although 0.19 on X alone reads 0. The edge itself counts as
    // outside: 0.2 passes for the stick and 0.1 for a trigger. Zoom subtracts left from right, as
    // in 0.75 - 1 = -0.25.
    const std::vector<Case> cases = {
        {"stick at rest", {}, 0, 0},
        {"stick just inside", {E::GamepadAxisMotion(0, A::LeftX, 0.19f)}, 0, 0},
        {"stick at the edge", {E::GamepadAxisMotion(0, A::LeftX, 0.2f)}, 0.2f, 0},
        {"inside on each axis, outside together",
         {E::GamepadAxisMotion(0, A::LeftX, 0.15f), E::GamepadAxisMotion(0, A::LeftY, 0.15f)},
         0.15f,
         0},
        {"stick half left", {E::GamepadAxisMotion(0, A::LeftX, -0.5f)}, -0.5f, 0},
        {"d-pad beside a small tilt",
         {E::GamepadAxisMotion(0, A::LeftX, 0.3f), E::GamepadButtonDown(0, B::DPadLeft)},
         -1,
         0},
        {"trigger inside", {E::GamepadAxisMotion(0, A::RightTrigger, 0.09f)}, 0, 0},
        {"right trigger", {E::GamepadAxisMotion(0, A::RightTrigger, 0.1f)}, 0, 0.1f},
        {"right less left",
         {E::GamepadAxisMotion(0, A::RightTrigger, 0.75f),
          E::GamepadAxisMotion(0, A::LeftTrigger, 1.0f)},
         0,
         -0.25f},
        {"left trigger resting a little", {E::GamepadAxisMotion(0, A::LeftTrigger, 0.05f)}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without pads or held values from the one before. The actions are not
        // part of what Reset clears, so SetUp's table still applies.
        Input::Reset();
        // The pad is connected ahead of its own events in the same frame, so they reach a pad that
        // is already known.
        std::vector<InputEvent> events{E::GamepadAdded(0)};
        events.insert(events.end(), c.events.begin(), c.events.end());
        Frame(events);
        EXPECT_FLOAT_EQ(GamepadPlayer::GetAxis("Horizontal"), c.horizontal);
        EXPECT_FLOAT_EQ(GamepadPlayer::GetAxis("Zoom"), c.zoom);
        EXPECT_EQ(GamepadPlayer::GetAxis("Unknown"), 0.0f);
    }
}

// A pad unplugged while its stick and a button are held leaves nothing behind.
TEST_F(GamepadPlayerTest, AnUnpluggedPadLeavesNothingHeld) {
    // Stick and d-pad both say full right, and the axis reads 1 rather than their sum.
    Frame({E::GamepadAdded(3), E::GamepadAxisMotion(3, A::LeftX, 1.0f),
           E::GamepadButtonDown(3, B::DPadRight)});
    EXPECT_EQ(GamepadPlayer::GetAxis("Horizontal"), 1.0f);
    Frame({E::GamepadRemoved(3)});
    EXPECT_EQ(GamepadPlayer::GetAxis("Horizontal"), 0.0f);
    // The same id returns, so any stick or d-pad value still kept under id 3 would show in the
    // axis. A press in the very frame of the connection counts.
    Frame({E::GamepadAdded(3), E::GamepadButtonDown(3, B::South)});
    EXPECT_EQ(GamepadPlayer::GetAxis("Horizontal"), 0.0f) << "a new connection starts at rest";
    EXPECT_TRUE(GamepadPlayer::GetButtonDown("Select"));
}

}  // namespace
}  // namespace engine
