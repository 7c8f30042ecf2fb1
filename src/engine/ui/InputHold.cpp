/*
 * Ties a hold on the input to the component's enabled state.
 */
#include "InputHold.h"

#include "engine/input/Input.h"

namespace engine {

void InputHold::OnEnable() {
    Input::Hold(this);
}

void InputHold::OnDisable() {
    Input::Release(this);
}

}  // namespace engine
