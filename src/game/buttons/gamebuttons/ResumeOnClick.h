#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

// Closes the pause screen when its object is pressed.
class ResumeOnClick : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    void OnPointerDown(const engine::PointerEventData& eventData) override;
};
