#pragma once

#include "engine/core/Behaviour.h"

// Silences or restores every sound routed to the mixer's effects group (the sounds of the
// AudioController among them) as sfx.disabled says: the group's level, the mixer's
// "SfxVolume", is −80 dB while effects are off and 0 dB otherwise.
class SfxView : public engine::Behaviour {
public:
    static constexpr float kOnDecibels = 0.0f;
    static constexpr float kOffDecibels = -80.0f;

    void Apply();

protected:
    void OnEnable() override;
    void Start() override;
};
