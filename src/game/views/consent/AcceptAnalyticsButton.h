#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// The consent dialogue's yes: a click grants the analytics consent.
class AcceptAnalyticsButton : public engine::Behaviour {
public:
    // The button of its own object, taken when the component is created.
    engine::Ref<engine::Button> acceptButton;

protected:
    void Awake() override;
    void Start() override;
};
