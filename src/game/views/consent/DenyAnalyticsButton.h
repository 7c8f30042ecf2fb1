#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// The consent dialogue's no: a click denies the analytics consent.
class DenyAnalyticsButton : public engine::Behaviour {
public:
    // The button of its own object, taken when the component is created.
    engine::Ref<engine::Button> denyButton;

protected:
    void Awake() override;
    void Start() override;
};
