#pragma once

#include "FeedbackStep.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

// Plays a particle system where it stands. It lasts until the system's last particle can
// have died: its duration plus the longest start lifetime. A system that is absent (never
// set, or destroyed) is skipped and lasts nothing.
class ParticlesStep final : public FeedbackStep {
public:
    explicit ParticlesStep(Ref<ParticleSystem> system) : system_(system) {}

    float Duration() const override;
    void Begin() override;

private:
    Ref<ParticleSystem> system_;
};

}  // namespace engine
