/*
 * The tests switch the control type and show or hide a default button, then read which object the
 * event system has selected. With the gamepad the button takes the selection on the switch, when
 * shown and when nothing is selected after a frame, and drops it when hidden; with other controls
 * it leaves the selection alone.
 */
#include "game/views/options/DefaultButtonVB.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/GameTestSupport.h"
#include "game/model/Vars.h"

namespace {

using engine::GameObject;

// A screen's default button beside another object, with the mouse as the control at first.
class DefaultButtonVBTest : public GameTesting::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Set before the button exists, so that it starts without the gamepad and a later switch
        // counts as a takeover.
        Vars::SetControls(ControlsType::Mouse);
        other = GameObject::Create("Other");
        button = GameObject::Create("Default");
        button->AddComponent<DefaultButtonVB>();
        Frame();
    }
    GameObject* Selected() const { return events.currentSelectedGameObject(); }

    engine::EventSystem events;
    GameObject* other = nullptr;
    GameObject* button = nullptr;
};

TEST_F(DefaultButtonVBTest, TakesTheFocusWhenThePadTakesOverAndKeepsItAfter) {
    events.SetSelectedGameObject(other);
    Vars::SetControls(ControlsType::Touch);
    EXPECT_EQ(Selected(), other) << "no pad, no focus taken";
    Vars::SetControls(ControlsType::Gamepad);
    EXPECT_EQ(Selected(), button) << "the pad takes over, even from another object";
    events.SetSelectedGameObject(other);
    // Setting the gamepad while it is already in use is no takeover, so the other object keeps the
    // selection.
    Vars::SetControls(ControlsType::Gamepad);
    EXPECT_EQ(Selected(), other) << "the pad again: something is selected already";
    Vars::SetControls(ControlsType::Touch);
    EXPECT_EQ(Selected(), other) << "leaving the pad keeps the selection";
}

TEST_F(DefaultButtonVBTest, WithThePadItFillsAnEmptySelectionAndGivesItUpWhenHidden) {
    Vars::SetControls(ControlsType::Gamepad);
    // The switch above has already selected the button; clearing the selection makes the frame
    // fill it again.
    events.SetSelectedGameObject(nullptr);
    Frame();
    EXPECT_EQ(Selected(), button) << "nothing selected after a frame";
    button->SetActive(false);
    EXPECT_EQ(Selected(), nullptr);
    button->SetActive(true);
    EXPECT_EQ(Selected(), button) << "shown again";

    Vars::SetControls(ControlsType::Mouse);
    button->SetActive(false);
    EXPECT_EQ(Selected(), button) << "without the pad the selection is the keyboard's";
}

}  // namespace
