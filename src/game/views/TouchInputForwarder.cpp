/*
 * Hands pointer events to the board's panel and, separately, blocks the button during long drags.
 * The two parts do not depend on each other, so either the panel or the button may be absent.
 */
#include "TouchInputForwarder.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"

void TouchInputForwarder::Awake() {
    button = gameObject().GetComponent<engine::Button>();
}

void TouchInputForwarder::OnPointerDown(const engine::PointerEventData& eventData) {
    if (BoardTouchControls* panel = draggablePanel.get()) {
        panel->OnPointerDown(eventData);
    }
}

void TouchInputForwarder::OnPointerUp(const engine::PointerEventData& eventData) {
    if (BoardTouchControls* panel = draggablePanel.get()) {
        panel->OnPointerUp(eventData);
    }
}

void TouchInputForwarder::OnBeginDrag(const engine::PointerEventData& eventData) {
    // Only the starting point is kept here; the panel gets the movement through OnDrag.
    dragInitialPosition = eventData.position;
}

void TouchInputForwarder::OnDrag(const engine::PointerEventData& eventData) {
    if (BoardTouchControls* panel = draggablePanel.get()) {
        panel->OnDrag(eventData);
    }
    engine::Button* pressed = button.get();
    // This is the straight distance from the start, not the path travelled. A drag of 15 px across
    // and 20 px down is exactly 25 px and does not block the button yet.
    if (pressed != nullptr && glm::distance(eventData.position, dragInitialPosition) >
                                  BoardTouchControls::kTapTolerance) {
        // Coming back near the start does not undo this; only OnEndDrag does.
        pressed->interactable = false;
    }
}

void TouchInputForwarder::OnEndDrag(const engine::PointerEventData& /*eventData*/) {
    if (engine::Button* pressed = button.get()) {
        pressed->interactable = true;
    }
}
