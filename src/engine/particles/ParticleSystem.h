#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// Where emitted particles head: anywhere around the emitter, or within a cone around the
// object's forward axis (+z, turned by its rotation).
enum class EmissionShape { Sphere, Cone };

// A burst of particles simulated on the CPU. Play() throws `burstCount` particles from the
// object's world position at that moment; from then on they live in world space, so moving
// the emitter leaves them where they are. Each particle takes the settings in force when it
// is emitted (a later start colour only colours later particles) and is simulated every
// Update on the game's frame time until its lifetime ends. Random picks come from the
// engine's Random, so a seed makes a burst repeat exactly.
class ParticleSystem final : public Behaviour {
public:
    // A value picked uniformly between two bounds for each particle; equal bounds give that
    // value.
    struct Range {
        float min = 0;
        float max = 0;
    };

    struct Particle {
        Vector3 position{0, 0, 0};  // world space
        Vector3 velocity{0, 0, 0};  // world units a second
        Color startColor{1, 1, 1, 1};
        float startSize = 1;  // world units across
        float age = 0;        // seconds since emission
        float lifetime = 1;   // seconds; the particle is gone once its age reaches it
    };

    // Seconds the system plays; with `looping` it emits its burst again every `duration`.
    float duration = 1;
    bool looping = false;
    int burstCount = 30;
    Range startLifetime{1, 1};
    Range startSpeed{5, 5};
    Range startSize{1, 1};
    Color startColor{1, 1, 1, 1};
    Vector3 gravity{0, 0, 0};  // world units a second squared
    EmissionShape shape = EmissionShape::Sphere;
    float coneAngle = 25;  // degrees from the axis to the cone's side
    // Multipliers reached at the end of a particle's life, eased in linearly from 1 (white)
    // at its start: a size of 0 shrinks it away, an alpha of 0 fades it out.
    float sizeAtEnd = 1;
    Color colorAtEnd{1, 1, 1, 1};

    void Play();
    // Emits no more; the particles in flight live on.
    void Stop();
    // Removes every particle in flight.
    void Clear();
    // From Play until the duration has passed (never, when looping) and the last particle
    // has died, or until Stop.
    bool IsPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // A particle's look now, after its size and colour over its life.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

protected:
    void Update() override;

private:
    void EmitBurst();
    Vector3 PickDirection() const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float playedFor_ = 0;
};

}  // namespace engine
