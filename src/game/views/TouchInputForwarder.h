#pragma once

#include "BoardTouchControls.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"

// On an on-screen button that lies over the board: passes the pointer's down, up and drags
// on to the board's panel, so that a drag that starts on the button still pans the board.
// Once such a drag has gone more than 25 px the button stops taking presses until the drag
// ends, so letting go over it does not press it. Clicks are not passed on: a tap on the
// button presses the button and never guesses.
class TouchInputForwarder : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    // Setting: the panel to pass the events to.
    engine::Ref<BoardTouchControls> draggablePanel;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    // The button on the same object; without one only the forwarding is done.
    engine::Ref<engine::Button> button;
    engine::Vector2 dragInitialPosition{0, 0};
};
