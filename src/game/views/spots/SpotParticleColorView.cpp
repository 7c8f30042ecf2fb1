/*
 * Remembers the last colour given, so that one arriving while the object is inactive still reaches
 * the particle system from OnEnable; an active object gets it immediately.
 */
#include "SpotParticleColorView.h"

#include "engine/core/GameObject.h"

void SpotParticleColorView::Awake() {
    particleSystem = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
}

void SpotParticleColorView::OnEnable() {
    if (engine::ParticleSystem* system = particleSystem.get()) {
        system->startColor = color;
    }
}

void SpotParticleColorView::SetSpotData(const SpotData& spotData) {
    color = spotData.color;
    engine::ParticleSystem* system = particleSystem.get();
    if (system != nullptr && gameObject().activeInHierarchy()) {
        system->startColor = color;
    }
}
