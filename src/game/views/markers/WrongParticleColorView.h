#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"

// On the wrong-guess burst's object: keeps the burst's start colour at the colour selected
// at game.color_selected, so a burst always has the colour the player guessed with.
class WrongParticleColorView : public engine::Behaviour {
public:
    // The first particle system on this object or its children, inactive ones included.
    engine::Ref<engine::ParticleSystem> particleSystem;
    // The last selected colour.
    engine::Color color;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnColorSelected(engine::Color selected);
};
