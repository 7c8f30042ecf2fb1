#pragma once

#include "engine/core/Behaviour.h"

// Starts the analytics client with the stored consent before its first frame; every
// creation of the component starts it again.
class AnalyticsInit : public engine::Behaviour {
protected:
    void Start() override;
};
