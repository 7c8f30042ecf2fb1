#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Put on a window that stands in front of everything: while it is active and enabled it holds
// the input (Input::Hold), so that the game behind it reads no key, mouse button, wheel or
// pad; the window's buttons still get the pointer and the keyboard's navigation through the
// event system.
class InputHold : public Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
