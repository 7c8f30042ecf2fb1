#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"

// A button made of a scene object with a collider: pressing it (the left mouse button or a
// finger) shrinks it to `scaleOnClick` of its size, plays the button sound and runs the
// action its object's name selects ("btnPlay", "btnRestart", "btnGame" lifting the home
// background away, ...), but only in the screen
// mode `LayerName` (any mode when empty). Releasing the press, wherever the pointer is then,
// gives it its size back. An object of another name only shrinks and plays the sound; an
// action whose target is missing (no game controller, screen stack, sound controller or
// background) logs a warning and does the rest.
class Buttons : public engine::Behaviour,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler {
public:
    bool ExitButton = false;
    std::string LayerName;
    engine::Vector3 scaleStart{1, 1, 1};
    float scaleOnClick = 0.8f;

    void OnMouseDown();
    void OnMouseUp();
    // Runs the action of this object's name; the argument is not used.
    void OnButtonPress(const std::string& vObjName);

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};
