#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

// A pressable control. The interface layer calls Click() when the player presses it (pointer,
// touch or the gamepad's submit); game code listens on onClick. A button that is not
// interactable, or whose object is inactive or whose component is disabled, ignores clicks.
class Button final : public Behaviour {
public:
    bool interactable = true;
    Event<> onClick;

    // Raises onClick when the button can be pressed; reports whether it was.
    bool Click();
};

}  // namespace engine
