#pragma once

#include <optional>
#include <vector>

#include "MoveDirection.h"
#include "engine/math/Vector.h"

namespace engine {

class Button;
class EventSystem;
class GameObject;

// What keyboard navigation can reach on the screen as it is now, found in drawing order
// through the enabled root canvases (back to front) and their active objects, skipping what
// lies under a disabled canvas: the buttons that can be pressed (interactable, enabled) with
// the screen positions of their rectangles' centres, the front-most default object
// (IDefaultSelectable) and the front-most cancel button that can be pressed. Only what a
// click at its centre would reach counts: what lies under a pop-up's shade, or under
// another object that takes the pointer, is out of reach, as it is for the pointer.
class NavigationTargets {
public:
    // `selected` (may be null) is looked for on the way, to know where it is.
    static NavigationTargets Find(const EventSystem& events, const GameObject* selected);

    // The button nearest to the selected object in `direction`: of those whose centres lie
    // ahead of its centre, the one with the least distance ahead plus twice the distance
    // aside (so that a button straight ahead wins over a nearer one off to the side); the
    // first in drawing order of equals. Null when the selected object was not found or
    // nothing lies ahead.
    Button* Nearest(MoveDirection direction) const;

    GameObject* defaultObject() const { return defaultObject_; }
    Button* cancelButton() const { return cancelButton_; }
    // Where the selected object is, when it was found on screen.
    const std::optional<Vector2>& selectedPosition() const { return selectedPosition_; }

private:
    struct Target {
        Button* button;
        Vector2 position;
    };

    // Takes an object in reach at `centre`.
    void Add(GameObject& object, Button* button, bool pressable, bool isDefault, Vector2 centre);

    std::vector<Target> buttons_;
    const GameObject* selected_ = nullptr;
    std::optional<Vector2> selectedPosition_;
    GameObject* defaultObject_ = nullptr;
    Button* cancelButton_ = nullptr;
};

}  // namespace engine
