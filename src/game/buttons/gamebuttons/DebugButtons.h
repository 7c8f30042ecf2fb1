#pragma once

#include "engine/core/Behaviour.h"

// A development button: forgets every stored setting.
class DebugButtons : public engine::Behaviour {
public:
    void ResetStoredData();
};
