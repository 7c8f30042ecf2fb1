#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "MoveDirection.h"
#include "NavigationInput.h"
#include "PointerEventData.h"
#include "PointerRaycaster.h"
#include "engine/core/Object.h"
#include "engine/input/MouseButton.h"

namespace engine {

// The interface's pointer dispatch. Each frame it reads Input's whole state (also while a
// window holds the input, see InputHold) and turns every finger (by its
// finger id) and every mouse button (−1 left, −2 right, −3 middle) into pointer events for
// the components under them (PointerHandlers.h); touches make no mouse pointer. The object
// that took a press gets that pointer's up, drags and end drag. On release the order is up,
// then a click when the pointer is over the pressed object (also after a drag), then end
// drag. When the window loses focus (or a finger is cancelled) every held pointer gets its
// up and end drag, and no click. Pointers also enter and exit the objects they are over
// (IPointerEnterHandler): the mouse once it has moved or pressed (until the window loses its
// focus), a finger while it is down.
//
// It keeps the interface's selected object, the one the keyboard and the pad work on, and
// after the pointers it reads the keys and pad buttons that work on it (NavigationInput):
// the arrows, d-pad and stick move it (Move), Enter, Space and South press it (Submit; Space
// only while no input field is being edited, where it types a space), Escape and East press
// the screen's cancel button (Cancel). While nothing is selected the directions select the
// screen's default object, or do nothing, so that they stay free for the game. A selected
// object that has been deactivated is no longer selected.
// The event system made last is the current one.
class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Null while there is none.
    static EventSystem* current();

    // Pixels a press must move from where it went down before its drag begins.
    float pixelDragThreshold = 5.0f;

    // Null when nothing is selected, or the selected object has been destroyed.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Null clears the selection.
    void SetSelectedGameObject(GameObject* selected);

    // Navigation, from the keyboard (and a pad the same way); each reports whether it did
    // anything. Each is offered to the selected object's widgets first (NavigationHandlers.h):
    // a selected slider takes left and right, an open list its steps. Otherwise Move selects the
    // nearest button in `direction` from the selected object (NavigationTargets::Nearest), or, with
    // nothing on screen selected, the front-most default object. Submit presses the selected
    // object's button. Cancel presses the front-most cancel button.
    bool Move(MoveDirection direction);
    bool Submit();
    bool Cancel();

    // Asked in the order they were added; the first hit wins (the interface's raycaster first,
    // then the world's).
    void AddRaycaster(std::shared_ptr<const IPointerRaycaster> raycaster);
    std::optional<PointerHit> Raycast(Vector2 screenPosition) const;
    // The object a click at `screenPosition` would reach; null when none would.
    GameObject* ClickReceiverAt(Vector2 screenPosition) const;

    // The frame's pointer dispatch (Engine::hooks.dispatchPointerEvents).
    void Process();

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> pressHit;
        Ref<GameObject> press;
        Ref<GameObject> drag;
        Vector2 lastEventPosition{0, 0};
        // A finger's objects entered, the one under it first.
        std::vector<Ref<GameObject>> entered;
    };

    void ProcessMouseHover();
    void ProcessKeys();
    void ProcessMouse(MouseButton button);
    void ProcessTouches();
    void Press(int id, MouseButton button, Vector2 position);
    void Move(Pointer& pointer, Vector2 position);
    void Release(int id, Vector2 position, bool mayClick);
    // The pointer's next event is at `position`.
    static void MoveTo(Pointer& pointer, Vector2 position);
    // The pointer's event data with its objects as they are now.
    static const PointerEventData& Current(Pointer& pointer);

    // The pointer is over `target` now: exits the objects of `entered` that it has left and
    // enters the new ones; `entered` becomes `target` and its ancestors.
    static void Hover(std::vector<Ref<GameObject>>& entered, GameObject* target,
                      const PointerEventData& data);
    // The object under `position`, or null.
    GameObject* HitObject(Vector2 position) const;

    std::vector<std::shared_ptr<const IPointerRaycaster>> raycasters_;
    std::map<int, Pointer> pointers_;
    // Whether the mouse has moved or pressed since the start or the last loss of focus.
    bool mouseSeen_ = false;
    Vector2 mouseAt_{0, 0};
    std::vector<Ref<GameObject>> mouseEntered_;
    Ref<GameObject> selected_;
    NavigationInput navigation_;
};

}  // namespace engine
