#pragma once

#include "engine/core/Behaviour.h"

// Mutes the sound manager's effects track while sfx.disabled is set; otherwise unmutes it and
// gives it sfx.volume, also whenever that volume changes.
class SfxMuteView : public engine::Behaviour {
public:
    void Apply();

protected:
    void Start() override;

private:
    void OnVolume();
};
