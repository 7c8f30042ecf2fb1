/*
 * Starts a particle system and reports how long it needs, looking the system up anew on each call.
 */
#include "ParticlesStep.h"

#include <algorithm>

namespace engine {

float ParticlesStep::Duration() const {
    const ParticleSystem* system = system_.get();
    if (system == nullptr) {
        return 0;
    }
    // With duration 2 and lifetimes 0.5 to 1.5, the step lasts 3.5.
    return system->duration + std::max(system->startLifetime.min, system->startLifetime.max);
}

void ParticlesStep::Begin() {
    if (ParticleSystem* system = system_.get()) {
        system->Play();
    }
}

}  // namespace engine
