/*
 * Turns one frame's list of input events into state that game code can poll. BeginFrame first
 * clears what belongs to the old frame, then passes each event in order to Apply, which updates
 * the button sets, the mouse, the touches, the typed text and the gamepad map. LiveTouch and
 * Connected find the record an event belongs to, while the const getters look up a pad without
 * creating one. Order matters throughout, since a later event in the same frame builds on what the
 * earlier ones left.
 */
#include "InputState.h"

#include <algorithm>

namespace engine {
namespace {

bool Finished(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

// Mouse position and gamepad axes are not reset here: they hold their last value until another
// event changes them.
void InputState::BeginFrame(std::span<const InputEvent> events) {
    keys_.NewFrame();
    mouseButtons_.NewFrame();
    for (auto& [id, pad] : gamepads_) {
        pad.buttons.NewFrame();
    }
    scrollDelta_ = {0, 0};
    focusLost_ = false;
    inputString_.clear();
    keyRepeats_.clear();
    // Finished touches must go before the loop below sets phases. Otherwise an Ended touch would
    // become Stationary and stay listed with no finger behind it.
    std::erase_if(touches_, Finished);
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0, 0};
    }
    for (const InputEvent& event : events) {
        Apply(event);
    }
}

void InputState::Apply(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::KeyDown:
            keys_.Press(event.key);
            break;
        case Type::KeyUp:
            keys_.Release(event.key);
            break;
        case Type::MouseMotion:
            mousePosition_ = event.position;
            break;
        case Type::MouseButtonDown:
            // Button events carry a position too, so a click is read where it happened even when
            // no motion event came before it.
            mousePosition_ = event.position;
            mouseButtons_.Press(event.mouseButton);
            break;
        case Type::MouseButtonUp:
            mousePosition_ = event.position;
            mouseButtons_.Release(event.mouseButton);
            break;
        case Type::Wheel:
            scrollDelta_ += event.wheel;
            break;
        case Type::TouchDown:
            // A second down for a finger still on the screen is a backend's slip: keep the one.
            if (LiveTouch(event.fingerId) == nullptr) {
                touches_.push_back({.fingerId = event.fingerId,
                                    .position = event.position,
                                    .deltaPosition = {0, 0},
                                    .phase = TouchPhase::Began});
            }
            break;
        case Type::TouchMove:
        case Type::TouchUp:
            // Moves add up within a frame: from x 10 to 13 and then to 15 gives a delta of 5. The
            // delta is taken before the position is overwritten. A touch that began in this frame
            // stays Began when it moves, so its start is still seen, but lifting the finger turns
            // even a new touch to Ended.
            if (Touch* touch = LiveTouch(event.fingerId)) {
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
                if (event.type == Type::TouchUp) {
                    touch->phase = TouchPhase::Ended;
                } else if (touch->phase != TouchPhase::Began) {
                    touch->phase = TouchPhase::Moved;
                }
            }
            break;
        case Type::TouchCancel:
            // A cancel leaves the position and the movement gathered so far as they are.
            if (Touch* touch = LiveTouch(event.fingerId)) {
                touch->phase = TouchPhase::Canceled;
            }
            break;
        case Type::FocusLost:
            LoseFocus();
            break;
        case Type::KeyRepeat:
            // A repeat counts only for a key that is held here, so repeats arriving after a focus
            // loss released the key are dropped.
            if (keys_.Held(event.key)) {
                keyRepeats_.insert(event.key);
            }
            break;
        case Type::TextTyped:
            inputString_ += event.text;
            break;
        case Type::GamepadAdded:
            Connected(event.gamepad);
            break;
        case Type::GamepadRemoved:
            // The pad's button state goes with it, so buttons held at that moment report no up.
            gamepads_.erase(event.gamepad);
            break;
        case Type::GamepadButtonDown:
            Connected(event.gamepad).buttons.Press(event.gamepadButton);
            break;
        case Type::GamepadButtonUp:
            Connected(event.gamepad).buttons.Release(event.gamepadButton);
            break;
        case Type::GamepadAxisMotion:
            Connected(event.gamepad).axes[static_cast<std::size_t>(event.gamepadAxis)] =
                event.axisValue;
            break;
    }
}

// Numbers pads by arrival, not by id. If pad 3 arrives before pad 1 they get 0 and 1, and
// gamepadInUse gives 3. If pad 3 leaves and returns it gets 2, so pad 1 stays in use.
InputState::Gamepad& InputState::Connected(int id) {
    const auto [found, added] = gamepads_.try_emplace(id);
    if (added) {
        found->second.connection = connections_++;
    }
    return found->second;
}

// Skipping finished touches lets an id be reused within one frame: later moves reach the new
// finger, not the ended one. The pointer leads into touches_, so it must not be kept past an
// insertion or erasure.
Touch* InputState::LiveTouch(int fingerId) {
    const auto found = std::find_if(touches_.begin(), touches_.end(), [fingerId](const Touch& t) {
        return t.fingerId == fingerId && !Finished(t);
    });
    return found == touches_.end() ? nullptr : &*found;
}

void InputState::LoseFocus() {
    focusLost_ = true;
    keys_.ReleaseAll();
    mouseButtons_.ReleaseAll();
    for (auto& [id, pad] : gamepads_) {
        pad.buttons.ReleaseAll();
    }
    for (Touch& touch : touches_) {
        // A touch that already ended in this frame keeps its Ended phase. Once cancelled, a touch
        // is no longer live, so further moves of that finger are ignored until it goes down again.
        if (!Finished(touch)) {
            touch.phase = TouchPhase::Canceled;
        }
    }
}

std::vector<int> InputState::gamepads() const {
    std::vector<int> ids;
    for (const auto& [id, pad] : gamepads_) {
        ids.push_back(id);
    }
    return ids;
}

std::optional<int> InputState::gamepadInUse() const {
    // Connection numbers are not shared between pads, so there is no tie to settle.
    const auto first = std::min_element(
        gamepads_.begin(), gamepads_.end(),
        [](const auto& a, const auto& b) { return a.second.connection < b.second.connection; });
    return first == gamepads_.end() ? std::nullopt : std::optional<int>(first->first);
}

void InputState::UseGamepadButtonDown(int pad, GamepadButton button) {
    // Uses find rather than Connected, so that naming an unknown pad does not connect it.
    if (const auto found = gamepads_.find(pad); found != gamepads_.end()) {
        found->second.buttons.UseDown(button);
    }
}

// The pointer stays valid while other pads come and go, because map nodes do not move, and ends
// when this pad is removed.
const InputState::Gamepad* InputState::FindGamepad(int pad) const {
    const auto found = gamepads_.find(pad);
    return found == gamepads_.end() ? nullptr : &found->second;
}

bool InputState::GetGamepadButton(int pad, GamepadButton button) const {
    const Gamepad* found = FindGamepad(pad);
    return found != nullptr && found->buttons.Held(button);
}

bool InputState::GetGamepadButtonDown(int pad, GamepadButton button) const {
    const Gamepad* found = FindGamepad(pad);
    return found != nullptr && found->buttons.Down(button);
}

bool InputState::GetGamepadButtonUp(int pad, GamepadButton button) const {
    const Gamepad* found = FindGamepad(pad);
    return found != nullptr && found->buttons.Up(button);
}

float InputState::GetGamepadAxis(int pad, GamepadAxis axis) const {
    const Gamepad* found = FindGamepad(pad);
    // The axis is used directly as an array index, so its value must lie below kGamepadAxisCount.
    return found == nullptr ? 0.0f : found->axes[static_cast<std::size_t>(axis)];
}

}  // namespace engine
