#pragma once

#include "ISpotDataReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"

// Gives a spot effect's particles the spot's colour.
class SpotParticleColorView : public engine::Behaviour, public ISpotDataReceiver {
public:
    // The first particle system on this object or its children, inactive ones included.
    engine::Ref<engine::ParticleSystem> particleSystem;
    // The colour of the last spot given.
    engine::Color color;

    void SetSpotData(const SpotData& spotData) override;

protected:
    void Awake() override;
    void OnEnable() override;
};
