/*
 * Remembers each selected colour and passes it to the particle system: at once while the object is
 * active, otherwise from OnEnable when it is next activated.
 */
#include "WrongParticleColorView.h"

#include "engine/core/GameObject.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/model/StoredMath.h"
#include "skeinworks/client/data/DataStore.h"

void WrongParticleColorView::Awake() {
    particleSystem = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    Skein::DataStore::Instance().AddListener(
        RuntimeGameDataPaths::COLOR_SELECTED,
        Skein::Callback<engine::Color>::Of<&WrongParticleColorView::OnColorSelected>(this), true);
}

void WrongParticleColorView::OnEnable() {
    if (engine::ParticleSystem* system = particleSystem.get()) {
        system->startColor = color;
    }
}

void WrongParticleColorView::OnColorSelected(engine::Color selected) {
    // Stored before the activity check, so that a colour chosen while the burst is inactive is not
    // lost.
    color = selected;
    engine::ParticleSystem* system = particleSystem.get();
    if (system != nullptr && gameObject().activeInHierarchy()) {
        // Covers a selection made while the object stays active, when OnEnable does not run again.
        system->startColor = color;
    }
}
