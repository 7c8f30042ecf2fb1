#pragma once

#include "Graphic.h"
#include "PointerHandlers.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {

class GameObject;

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
    // The tints of the states. They multiply the graphic's colour, and brighten it above 1:
    // made for the mid-tone graphics of a dark screen, where hovering lifts a button a little,
    // pressing darkens it and the selected button stands out much brighter and warmer (a white
    // graphic cannot grow brighter: give it darker tints).
    Color normalColor{1, 1, 1, 1};
    Color hoveredColor{1.2f, 1.2f, 1.2f, 1};
    Color pressedColor{0.75f, 0.75f, 0.75f, 1};
    Color selectedColor{1.7f, 1.6f, 1.4f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
    Event<> onClick;

    // The button on `object`, added when there is none: the one a widget works through.
    static Button* Of(GameObject& object);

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
