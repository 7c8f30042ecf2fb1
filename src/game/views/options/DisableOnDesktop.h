#pragma once

#include "engine/core/Behaviour.h"

// Keeps its own object shown on phones only (env.mobile true), following every change of
// env.mobile, also while the object is hidden. It listens from before its first frame.
class DisableOnDesktop : public engine::Behaviour {
public:
    void OnMobileChanged(bool mobile);

protected:
    void Start() override;
};
