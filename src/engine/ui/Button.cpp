/*
 * Turns pointer events into a pressed and hovered state, a tint and a click. The handlers only
 * update two flags and retint; state() derives the state afresh from those flags, `interactable`
 * and the event system's selection, so no stored state can go stale.
 */
#include "Button.h"

#include "EventSystem.h"
#include "engine/core/GameObject.h"

namespace engine {

Button* Button::Of(GameObject& object) {
    auto* button = object.GetComponent<Button>();
    return button ? button : object.AddComponent<Button>();
}

// Pointer clicks from OnPointerClick end here too, so the check applies to them as well as to
// calls from code.
bool Button::Click() {
    if (!interactable || !isActiveAndEnabled()) {
        return false;
    }
    onClick.Raise();
    return true;
}

Button::State Button::state() const {
    if (!interactable) {
        return State::Disabled;
    }
    // pointerDown_ outlives leaving the button: dragging out ends Pressed, and dragging back with
    // the button still held brings it back.
    if (pointerDown_ && pointerInside_) {
        return State::Pressed;
    }
    const EventSystem* events = EventSystem::current();
    if (events && events->currentSelectedGameObject() == &gameObject()) {
        return State::Selected;
    }
    return pointerInside_ ? State::Hovered : State::Normal;
}

Graphic* Button::tinted() const {
    // Looked up at each call, so a graphic added or replaced later is picked up.
    return targetGraphic ? targetGraphic.get() : gameObject().GetComponent<Graphic>();
}

void Button::ApplyTint() {
    Graphic* graphic = tinted();
    if (!graphic) {
        return;
    }
    switch (state()) {
        case State::Normal:
            graphic->stateTint = normalColor;
            break;
        case State::Hovered:
            graphic->stateTint = hoveredColor;
            break;
        case State::Pressed:
            graphic->stateTint = pressedColor;
            break;
        case State::Selected:
            graphic->stateTint = selectedColor;
            break;
        case State::Disabled:
            graphic->stateTint = disabledColor;
            break;
    }
}

void Button::OnPointerEnter(const PointerEventData& /*eventData*/) {
    pointerInside_ = true;
    ApplyTint();
}

void Button::OnPointerExit(const PointerEventData& /*eventData*/) {
    pointerInside_ = false;
    ApplyTint();
}

void Button::OnPointerDown(const PointerEventData& eventData) {
    if (eventData.button == MouseButton::Left) {
        pointerDown_ = true;
        ApplyTint();
    }
}

void Button::OnPointerUp(const PointerEventData& eventData) {
    if (eventData.button == MouseButton::Left) {
        pointerDown_ = false;
        ApplyTint();
    }
}

void Button::OnPointerClick(const PointerEventData& eventData) {
    if (eventData.button == MouseButton::Left) {
        Click();
    }
}

void Button::LateUpdate() {
    // Changes of selection or of `interactable` raise no pointer event here, so they become
    // visible through this call.
    ApplyTint();
}

void Button::OnDisable() {
    // Both flags are forgotten, so a button disabled while held does not come back pressed. The
    // normal tint is set directly because ApplyTint could still find the button selected or not
    // interactable.
    pointerInside_ = false;
    pointerDown_ = false;
    if (Graphic* graphic = tinted()) {
        graphic->stateTint = normalColor;
    }
}

}  // namespace engine
