#pragma once

#include <memory>

#include "engine/render/Material.h"

// A part of an LED of the colour wheel that shows the LED's light. The wheel owns the
// material: one for each palette colour, lit or dimmed as the selection changes.
class ILedColorReceiver {
public:
    virtual ~ILedColorReceiver() = default;
    virtual void SetLedColor(std::shared_ptr<engine::Material> material) = 0;
};
