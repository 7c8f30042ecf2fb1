#pragma once

#include <optional>

#include "MoveDirection.h"

namespace engine {

class EventSystem;

// The keys and the pad in use that work on the interface's selection, read once a frame by
// the event system: the arrows, the d-pad and the left stick move it, Enter, Space and South
// press it, Escape and East press the screen's cancel button. They are read also while a
// window holds the input (InputHold): that window's buttons are the ones they reach.
//
// A press that the interface acted on is used up for the rest of the frame (Input::UseKeyDown),
// so the game behind a menu does not act on it too. While something is selected the
// direction presses belong to the menu, also where no widget lies that way.
class NavigationInput {
public:
    // The stick's deflection on its main axis beyond which it points that way.
    static constexpr float kStickDirection = 0.5f;

    void Process(EventSystem& events);

private:
    // A step of the selection; whether the press that asked for it is the interface's.
    static bool Navigate(EventSystem& events, MoveDirection direction);
    static std::optional<MoveDirection> StickDirection();
    void ProcessGamepad(EventSystem& events);

    // Where the stick pointed in the previous frame: one push makes one step.
    std::optional<MoveDirection> stickDirection_;
};

}  // namespace engine
