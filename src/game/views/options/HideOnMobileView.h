#pragma once

#include "engine/core/Behaviour.h"

// Keeps its own object shown on desktops only (env.mobile false), following every change of
// env.mobile, also while the object is hidden. It listens from its creation.
class HideOnMobileView : public engine::Behaviour {
public:
    void OnMobileChanged(bool mobile);

protected:
    void Awake() override;
};
