/*
 * Simulates bursts of particles in world space. Play and, when looping, Update call EmitBurst,
 * which fixes each particle's start values; Update then moves, ages and removes them. SizeOf and
 * ColorOf derive the current look from age without changing the particle. Two flags are kept
 * apart: emitting_ says whether the play clock runs, playing_ also covers particles still in
 * flight.
 */
#include "ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

float Pick(const ParticleSystem::Range& range) {
    return Random::Range(range.min, range.max);
}

float LifeFraction(const ParticleSystem::Particle& particle) {
    // A lifetime of zero counts as already over, which avoids dividing by it.
    return particle.lifetime > 0 ? Mathf::Clamp01(particle.age / particle.lifetime) : 1.0f;
}

}  // namespace

// Restarts the clock and emits at once; particles from an earlier Play stay in flight.
void ParticleSystem::Play() {
    playing_ = true;
    emitting_ = true;
    playedFor_ = 0;
    EmitBurst();
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.startSize * Mathf::Lerp(1.0f, sizeAtEnd, LifeFraction(particle));
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float t = LifeFraction(particle);
    const Color& from = particle.startColor;
    return {
        from.r * Mathf::Lerp(1.0f, colorAtEnd.r, t), from.g * Mathf::Lerp(1.0f, colorAtEnd.g, t),
        from.b * Mathf::Lerp(1.0f, colorAtEnd.b, t), from.a * Mathf::Lerp(1.0f, colorAtEnd.a, t)};
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    for (Particle& particle : particles_) {
        // Velocity changes before position, so gravity already affects the move of the same frame.
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
        particle.age += dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        playedFor_ += dt;
        // Without the duration test, a looping system with duration 0 would never leave the loop
        // below.
        if (looping && duration > 0) {
            // A long frame emits every burst it spans and carries the rest over: 2.3 seconds at
            // duration 1 gives two bursts and leaves 0.3. These particles start at age 0, since
            // ageing is already done.
            for (; playedFor_ >= duration; playedFor_ -= duration) {
                EmitBurst();
            }
        } else if (playedFor_ >= duration) {
            emitting_ = false;
        }
    }
    // After Stop both flags are false, so leftover particles do not make the system count as
    // playing again.
    playing_ = emitting_ || (playing_ && !particles_.empty());
}

void ParticleSystem::EmitBurst() {
    const Vector3 origin = transform().position();
    for (int i = 0; i < burstCount; ++i) {
        Particle particle;
        particle.position = origin;
        particle.velocity = PickDirection() * Pick(startSpeed);
        particle.startColor = startColor;
        particle.startSize = Pick(startSize);
        particle.lifetime = Pick(startLifetime);
        particles_.push_back(particle);
    }
}

Vector3 ParticleSystem::PickDirection() const {
    // Uniform over the sphere, or over the cap of the cone: the height along the axis is
    // uniform between the cap's rim and its pole.
    const float lowest = shape == EmissionShape::Cone ? std::cos(glm::radians(coneAngle)) : -1.0f;
    // A cone of 60 degrees gives heights from 0.5 to 1.
    const float z = Random::Range(lowest, 1.0f);
    const float around = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // Rounding could push the difference just below zero, where the root would be NaN.
    const float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const Vector3 local{radius * std::cos(around), radius * std::sin(around), z};
    return transform().rotation() * local;
}

}  // namespace engine
