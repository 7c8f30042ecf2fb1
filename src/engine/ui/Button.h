#pragma once

#include "Graphic.h"
#include "PointerHandlers.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {

// A pressable control. A click of the left mouse button or a tap on it presses it, and so do
// the keyboard's navigation (EventSystem) and game code through Click(); game code listens on
// onClick. A button that is not interactable, or whose object is inactive or whose component
// is disabled, ignores clicks.
//
// It tints its graphic (`targetGraphic`, or else the graphic on its own object) by its state,
// through the graphic's state tint, at once on pointer events and after every frame's updates
// otherwise. The first state that holds, in this order, wins: not interactable, pressed (held
// down with the pointer over it), selected (the event system's selected object), hovered,
// normal.
class Button final : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    enum class State { Normal, Hovered, Pressed, Selected, Disabled };

    bool interactable = true;
    // The button that Escape presses on its screen (EventSystem::Cancel).
    bool isCancelButton = false;
    Ref<Graphic> targetGraphic;
    // The tints of the states: the selected one stands out from the others by its warm hue.
    Color normalColor{1, 1, 1, 1};
    Color hoveredColor{0.86f, 0.88f, 0.92f, 1};
    Color pressedColor{0.66f, 0.68f, 0.72f, 1};
    Color selectedColor{1, 0.8f, 0.35f, 1};
    Color disabledColor{0.55f, 0.55f, 0.55f, 0.5f};
    Event<> onClick;

    // Raises onClick when the button can be pressed; reports whether it was.
    bool Click();
    State state() const;
    // The graphic it tints; null when there is none.
    Graphic* tinted() const;

    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ApplyTint();

    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace engine
