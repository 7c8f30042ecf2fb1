#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Something a canvas shows on an interface object. While enabled on an active object with
// `raycastTarget` set, it makes its object's rectangle a target of the pointer.
class Graphic : public Behaviour {
public:
    bool raycastTarget = true;
};

}  // namespace engine
