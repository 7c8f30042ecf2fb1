#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace Tessaro::UI {

// For trying out clicks in a scene: a click on its object writes the object's name to the
// console.
class TestClickUI : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr const char* kClickedLog = "Element clicked: ";

    void OnPointerClick(const engine::PointerEventData& eventData) override;
};

}  // namespace Tessaro::UI
