/*
 * Plays a script of touch, mouse and gamepad events to the two detector components and checks
 * after each frame which control type Vars holds. Events go into engine::Input, a frame lets the
 * detectors read them, and Vars::Controls() gives the result. One world and one pad serve the
 * whole script, so each step starts from what the earlier ones left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/GamepadPlayer.h"
#include "engine/input/Input.h"
#include "game/GameTestSupport.h"
#include "game/controllers/GameInputBindings.h"
#include "game/model/Vars.h"
#include "game/views/GamepadInputDetector.h"
#include "game/views/TouchInputDetector.h"

namespace {

using engine::GamepadAxis;
using engine::InputEvent;
using engine::MouseButton;
using E = InputEvent;

class ControlTypeDetectors : public GameTesting::GameTest {
protected:
    // The pad is announced and a frame run here, so pad 0 is already known when the first gamepad
    // row arrives. Starting from Mouse lets the first row, which has no events, show that an idle
    // frame changes nothing.
    void SetUp() override {
        GameTest::SetUp();
        engine::GamepadPlayer::SetActions(GameInputBindings::GamepadTable());
        Vars::SetControls(ControlsType::Mouse);
        engine::World& world = engine::World::Instance();
        world.BeginConstruction();
        engine::GameObject* detectors = engine::GameObject::Create("Detectors");
        detectors->AddComponent<TouchInputDetector>();
        detectors->AddComponent<GamepadInputDetector>();
        world.EndConstruction();
        engine::Input::Push(E::GamepadAdded(0));
        Frame();
    }
    // The action table and the input state are global and would otherwise carry over into the next
    // test.
    void TearDown() override {
        engine::GamepadPlayer::SetActions({});
        engine::Input::Reset();
        GameTest::TearDown();
    }
};

// The last device used sets the control type, frame by frame: a finger while it is down, a
// mouse move outside the frame its left button comes up, a stick past half way.
TEST_F(ControlTypeDetectors, TheLastDeviceUsedSetsTheControlType) {
    // Row order matters. 0.5 leaves Mouse in place, 0.51 switches, and -0.51 shows that the sign
    // does not count. Mouse rows after a stick row also set the axis back to 0, so the stick is no
    // longer held over. The row "the d-pad" is such a step back; the press itself is the next row.
    const struct {
        const char* name;
        std::vector<InputEvent> events;
        ControlsType type;
    } frames[] = {
        {"the mouse still", {}, ControlsType::Mouse},
        {"a finger down", {E::TouchDown(0, {100, 100})}, ControlsType::Touch},
        {"the finger and the mouse move",
         {E::TouchMove(0, {120, 100}), E::MouseMotion({300, 200})},
         ControlsType::Touch},
        {"the finger lifts as the mouse moves",
         {E::TouchUp(0, {120, 100}), E::MouseMotion({310, 200})},
         ControlsType::Touch},
        {"a press", {E::MouseButtonDown(MouseButton::Left, {310, 200})}, ControlsType::Touch},
        {"a move in the frame the left button comes up",
         {E::MouseMotion({320, 210}), E::MouseButtonUp(MouseButton::Left, {320, 210})},
         ControlsType::Touch},
        {"the next move", {E::MouseMotion({321, 210})}, ControlsType::Mouse},
        {"a pad button alone",
         {E::GamepadButtonDown(0, engine::GamepadButton::South)},
         ControlsType::Mouse},
        {"the stick at exactly half way",
         {E::GamepadAxisMotion(0, GamepadAxis::LeftY, 0.5f)},
         ControlsType::Mouse},
        {"the stick past half way",
         {E::GamepadAxisMotion(0, GamepadAxis::LeftY, 0.51f)},
         ControlsType::Gamepad},
        {"the mouse moves again",
         {E::GamepadAxisMotion(0, GamepadAxis::LeftY, 0), E::MouseMotion({330, 210})},
         ControlsType::Mouse},
        {"the stick past half way to the left",
         {E::GamepadAxisMotion(0, GamepadAxis::LeftX, -0.51f)},
         ControlsType::Gamepad},
        {"the d-pad",
         {E::GamepadAxisMotion(0, GamepadAxis::LeftX, 0), E::MouseMotion({340, 210})},
         ControlsType::Mouse},
        {"pressed",
         {E::GamepadButtonDown(0, engine::GamepadButton::DPadUp)},
         ControlsType::Gamepad},
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.name);
        // A row's events are all queued before its one frame, so a release and a move are seen
        // together.
        for (const InputEvent& event : frame.events) {
            engine::Input::Push(event);
        }
        Frame();
        EXPECT_EQ(Vars::Controls(), frame.type);
    }
}

}  // namespace
