/*
 * Turns key, d-pad, stick and button presses into steps of the event system, and uses up those the
 * interface took. Keys are handled before the pad, and within each the moves come before submit
 * and cancel, so a press acts on the selection as the moves left it. Only the stick needs memory
 * between frames, since it has a position and no press of its own.
 */
#include "NavigationInput.h"

#include <cmath>
#include <utility>

#include "EventSystem.h"
#include "InputField.h"
#include "engine/core/GameObject.h"
#include "engine/input/GamepadPlayer.h"
#include "engine/input/Input.h"

namespace engine {

bool NavigationInput::Navigate(EventSystem& events, MoveDirection direction) {
    // Read before the move, which may itself change the selection; a press made while something
    // was selected counts as taken even if the move finds nothing.
    const bool selecting = events.currentSelectedGameObject() != nullptr;
    return events.Move(direction) || selecting;
}

std::optional<MoveDirection> NavigationInput::StickDirection() {
    const float x = GamepadPlayer::Axis(GamepadAxis::LeftX);
    const float y = GamepadPlayer::Axis(GamepadAxis::LeftY);
    // A deflection of exactly 0.5 still counts as rest.
    if (std::abs(x) <= kStickDirection && std::abs(y) <= kStickDirection) {
        return std::nullopt;
    }
    // The larger axis wins and a tie goes to the horizontal: (0.6, -0.6) is Right, (0.3, -0.8) is
    // Down.
    if (std::abs(x) >= std::abs(y)) {
        return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    }
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

void NavigationInput::Process(EventSystem& events) {
    static constexpr std::pair<KeyCode, MoveDirection> kArrows[] = {
        {KeyCode::LeftArrow, MoveDirection::Left},
        {KeyCode::RightArrow, MoveDirection::Right},
        {KeyCode::UpArrow, MoveDirection::Up},
        {KeyCode::DownArrow, MoveDirection::Down},
    };
    for (const auto& [key, direction] : kArrows) {
        if (Input::state().GetKeyDown(key) && Navigate(events, direction)) {
            Input::UseKeyDown(key);
        }
    }
    // Space is a character while an input field is being edited.
    const GameObject* selected = events.currentSelectedGameObject();
    const auto* field = selected ? selected->GetComponent<InputField>() : nullptr;
    const bool typing = field != nullptr && field->isFocused();
    if ((Input::state().GetKeyDown(KeyCode::Return) ||
         (!typing && Input::state().GetKeyDown(KeyCode::Space))) &&
        events.Submit()) {
        // Both keys are used up whichever was pressed, so the other one, pressed in the same
        // frame, does not act as well.
        Input::UseKeyDown(KeyCode::Return);
        Input::UseKeyDown(KeyCode::Space);
    }
    if (Input::state().GetKeyDown(KeyCode::Escape) && events.Cancel()) {
        Input::UseKeyDown(KeyCode::Escape);
    }
    ProcessGamepad(events);
}

void NavigationInput::ProcessGamepad(EventSystem& events) {
    const std::optional<int> pad = GamepadPlayer::Pad();
    if (!pad) {
        // Forgetting the direction makes a stick already pushed when a pad is next in use count as
        // a new push.
        stickDirection_.reset();
        return;
    }
    static constexpr std::pair<GamepadButton, MoveDirection> kDPad[] = {
        {GamepadButton::DPadLeft, MoveDirection::Left},
        {GamepadButton::DPadRight, MoveDirection::Right},
        {GamepadButton::DPadUp, MoveDirection::Up},
        {GamepadButton::DPadDown, MoveDirection::Down},
    };
    for (const auto& [button, direction] : kDPad) {
        if (GamepadPlayer::ButtonDown(button) && Navigate(events, direction)) {
            Input::UseGamepadButtonDown(*pad, button);
        }
    }
    const std::optional<MoveDirection> stick = StickDirection();
    // Holding Right steps once; swinging straight from Right to Up steps again, and so does a push
    // after the stick has been back at rest.
    if (stick && stick != stickDirection_) {
        Navigate(events, *stick);
    }
    stickDirection_ = stick;
    if (GamepadPlayer::ButtonDown(GamepadButton::South) && events.Submit()) {
        Input::UseGamepadButtonDown(*pad, GamepadButton::South);
    }
    if (GamepadPlayer::ButtonDown(GamepadButton::East) && events.Cancel()) {
        Input::UseGamepadButtonDown(*pad, GamepadButton::East);
    }
}

}  // namespace engine
