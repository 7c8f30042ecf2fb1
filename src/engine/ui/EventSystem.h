#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "PointerEventData.h"
#include "PointerRaycaster.h"
#include "engine/core/Object.h"
#include "engine/input/MouseButton.h"

namespace engine {

// The interface's pointer dispatch. Each frame it reads Input and turns every finger (by its
// finger id) and every mouse button (−1 left, −2 right, −3 middle) into pointer events for
// the components under them (PointerHandlers.h); touches make no mouse pointer. The object
// that took a press gets that pointer's up, drags and end drag. On release the order is up,
// then a click when the pointer is over the pressed object (also after a drag), then end
// drag. When the window loses focus (or a finger is cancelled) every held pointer gets its
// up and end drag, and no click.
class EventSystem {
public:
    // Pixels a press must move from where it went down before its drag begins.
    float pixelDragThreshold = 5.0f;

    // Asked in the order they were added; the first hit wins (the interface's raycaster first,
    // then the world's).
    void AddRaycaster(std::shared_ptr<const IPointerRaycaster> raycaster);
    std::optional<PointerHit> Raycast(Vector2 screenPosition) const;

    // The frame's pointer dispatch (Engine::hooks.dispatchPointerEvents).
    void Process();

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> pressHit;
        Ref<GameObject> press;
        Ref<GameObject> drag;
        Vector2 lastEventPosition{0, 0};
    };

    void ProcessMouse(MouseButton button);
    void ProcessTouches();
    void Press(int id, MouseButton button, Vector2 position);
    void Move(Pointer& pointer, Vector2 position);
    void Release(int id, Vector2 position, bool mayClick);
    // The pointer's next event is at `position`.
    static void MoveTo(Pointer& pointer, Vector2 position);
    // The pointer's event data with its objects as they are now.
    static const PointerEventData& Current(Pointer& pointer);

    std::vector<std::shared_ptr<const IPointerRaycaster>> raycasters_;
    std::map<int, Pointer> pointers_;
};

}  // namespace engine
