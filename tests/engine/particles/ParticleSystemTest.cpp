/*
 * Plays a ParticleSystem and steps it with Frame in quarter seconds, then checks its particles,
 * their count and whether it still plays. Play emits a burst at once; the frames after it age,
 * move and remove particles. The fixture starts with particles at rest and a known random seed,
 * and each test changes only the settings it is about, before calling Play. Several tests rely on
 * particles() listing older bursts before newer ones.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "EngineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

using Particle = ParticleSystem::Particle;

constexpr float kFrame = 0.25f;  // exact in binary, so ages add up without rounding

// A burst of four particles at rest that live one second, from an emitter at the origin.
class ParticleSystemTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Directions and ranges are drawn from the shared Random, so a fixed seed makes each test
        // repeatable.
        Random::InitState(1);
        system = GameObject::Create("burst")->AddComponent<ParticleSystem>();
        system->burstCount = 4;
        system->startSpeed = {0, 0};
        system->duration = 0.5f;
        Frame(kFrame);  // the engine's first frame takes no time
    }

    // Keeps the order of particles(), so an index tells which burst a position belongs to.
    std::vector<Vector3> Positions() const {
        std::vector<Vector3> positions;
        for (const Particle& particle : system->particles()) {
            positions.push_back(particle.position);
        }
        return positions;
    }

    ParticleSystem* system = nullptr;
};

TEST_F(ParticleSystemTest, EmitsAtWherePlayFindsItAndLeavesParticlesInWorldSpace) {
    system->transform().SetPosition({3, 4, 5});
    system->Play();
    system->transform().SetPosition({-1, 0, 2});
    Frame(kFrame);
    EXPECT_EQ(Positions(), std::vector<Vector3>(4, Vector3{3, 4, 5}))
        << "moving the emitter leaves the particles in flight where they are";

    system->Play();
    const std::vector<Vector3> positions = Positions();
    ASSERT_EQ(positions.size(), 8u);
    // Indices 0 to 3 are the first burst and 4 to 7 the second, so these two lie on either side of
    // the border.
    EXPECT_EQ(positions[3], (Vector3{3, 4, 5}));
    EXPECT_EQ(positions[4], (Vector3{-1, 0, 2}))
        << "a second burst starts where the emitter is now";
}

TEST_F(ParticleSystemTest, AStartColourSetLaterColoursOnlyLaterParticles) {
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    system->startColor = red;
    system->Play();
    system->startColor = blue;
    Frame(kFrame);
    system->Play();

    std::vector<Color> colors;
    for (const Particle& particle : system->particles()) {
        colors.push_back(particle.startColor);
    }
    // The colour is stored with the particle at birth; reading it from the system while drawing
    // would turn the first four blue too.
    EXPECT_EQ(colors, (std::vector<Color>{red, red, red, red, blue, blue, blue, blue}));
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetimeAndThenPlayingEnds) {
    system->startLifetime = {1, 1};
    system->Play();
    EXPECT_TRUE(system->IsPlaying());
    std::vector<int> counts;
    std::vector<bool> playing;
    for (int frame = 0; frame < 5; ++frame) {
        Frame(kFrame);
        counts.push_back(system->particleCount());
        playing.push_back(system->IsPlaying());
    }
    // The burst's duration (0.5 s) ends first; playing lasts while particles live.
    EXPECT_EQ(counts, (std::vector<int>{4, 4, 4, 0, 0}));
    EXPECT_EQ(playing, (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(ParticleSystemTest, APlayLastsItsDurationEvenWhenItsParticlesDieSooner) {
    system->startLifetime = {0.25f, 0.25f};
    system->Play();
    Frame(kFrame);
    EXPECT_EQ(system->particleCount(), 0);
    // The particles lived one frame, but the duration of 0.5 s takes two, so playing ends only
    // after the next.
    EXPECT_TRUE(system->IsPlaying());
    Frame(kFrame);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopingSystemBurstsAgainEveryDuration) {
    system->looping = true;
    system->startLifetime = {10, 10};
    system->Play();
    std::vector<int> counts;
    for (int frame = 0; frame < 4; ++frame) {
        Frame(kFrame);
        counts.push_back(system->particleCount());
    }
    // Play gives the first 4. The duration of 0.5 s ends in the second and fourth frames, each
    // adding a burst, and a lifetime of 10 s keeps the earlier ones alive.
    EXPECT_EQ(counts, (std::vector<int>{4, 8, 8, 12}));
    EXPECT_TRUE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, StopEndsPlayingAndEmittingButClearRemovesTheParticles) {
    system->looping = true;
    system->startLifetime = {10, 10};
    system->Play();
    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    // Two frames make one full duration, the moment at which a looping system would burst again.
    Frame(kFrame);
    Frame(kFrame);
    EXPECT_EQ(system->particleCount(), 4) << "no new burst after Stop; the first lives on";
    EXPECT_FALSE(system->IsPlaying()) << "the particles still in flight do not play it again";
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFlyAtTheirSpeedUnderGravity) {
    system->burstCount = 1;
    system->startSpeed = {2, 2};
    system->gravity = {0, -8, 0};
    system->startLifetime = {10, 10};
    system->Play();
    // A copy taken before the frame changes the particle. Its direction is random, so the expected
    // values are built from it.
    const Vector3 velocity = system->particles()[0].velocity;
    EXPECT_NEAR(glm::length(velocity), 2.0f, 1e-5f);
    Frame(kFrame);
    // One step: the velocity takes the gravity, then the position the new velocity.
    const Vector3 expectedVelocity = velocity + Vector3{0, -2, 0};
    // The gravity adds -8 * 0.25 = -2 to y. Moving with the old velocity instead would leave the
    // position 2 * 0.25 = 0.5 higher.
    EXPECT_NEAR(glm::distance(system->particles()[0].velocity, expectedVelocity), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(system->particles()[0].position, expectedVelocity * kFrame), 0.0f,
                1e-5f);
}

TEST_F(ParticleSystemTest, ShapesThrowParticlesAllAroundOrWithinTheConeOfTheObjectsAxis) {
    system->burstCount = 200;
    system->startSpeed = {1, 1};

    system->shape = EmissionShape::Sphere;
    system->Play();
    int backwards = 0;
    for (const Particle& particle : system->particles()) {
        backwards += particle.velocity.z < 0 ? 1 : 0;
    }
    // About half of 200 evenly spread directions point backwards; the wide limits leave room for
    // chance.
    EXPECT_GT(backwards, 50);
    EXPECT_LT(backwards, 150);

    // Turned half round about y: the cone's axis points along -z, towards a camera at -z.
    system->Clear();
    system->shape = EmissionShape::Cone;
    system->coneAngle = 20;
    system->transform().SetEulerAngles({0, 180, 0});
    system->Play();
    float widest = 0;
    for (const Particle& particle : system->particles()) {
        // Rounding can lift the cosine slightly above 1, where acos gives NaN, so it is capped
        // before the angle is taken.
        const float cosine = glm::dot(glm::normalize(particle.velocity), Vector3{0, 0, -1});
        widest = std::max(widest, glm::degrees(std::acos(std::min(1.0f, cosine))));
    }
    // The cone angle is measured from the axis to the edge, not across the whole cone; the extra
    // 0.01 covers rounding.
    EXPECT_LE(widest, 20.01f);
    EXPECT_GT(widest, 10.0f) << "the cone is filled, not a line";
}

TEST_F(ParticleSystemTest, SizeAndColourEaseTowardsTheirEndValuesOverALife) {
    system->burstCount = 1;
    system->startLifetime = {1, 1};
    system->startSize = {2, 2};
    system->sizeAtEnd = 0;
    system->startColor = {1, 0.5f, 0, 1};
    system->colorAtEnd = {1, 1, 1, 0};
    system->Play();
    const Particle& born = system->particles()[0];
    EXPECT_FLOAT_EQ(system->SizeOf(born), 2.0f);
    EXPECT_EQ(system->ColorOf(born), (Color{1, 0.5f, 0, 1}));
    Frame(kFrame);
    Frame(kFrame);
    // Looked up again after the frames, since a frame may change the particle list.
    const Particle& halfway = system->particles()[0];
    EXPECT_FLOAT_EQ(system->SizeOf(halfway), 1.0f);
    // The end colour acts as a factor on the start colour. Halfway the factor is (1, 1, 1, 0.5),
    // so only alpha drops; a plain blend towards white would give a green of 0.75.
    EXPECT_EQ(system->ColorOf(halfway), (Color{1, 0.5f, 0, 0.5f}));
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameBurst) {
    system->startSpeed = {1, 5};
    system->startLifetime = {0.5f, 2};
    system->startSize = {0.5f, 1.5f};
    // Seeds first, then clears and plays, so the figures hold one burst drawn from the start of
    // that seed's sequence.
    const auto burst = [this](std::uint32_t seed) {
        Random::InitState(seed);
        system->Clear();
        system->Play();
        std::vector<float> figures;
        for (const Particle& particle : system->particles()) {
            figures.insert(figures.end(),
                           {particle.velocity.x, particle.velocity.y, particle.velocity.z,
                            particle.lifetime, particle.startSize});
        }
        return figures;
    };
    const std::vector<float> first = burst(42);
    // Compared exactly, without a tolerance: the same seed must repeat the same draws in the same
    // order.
    EXPECT_EQ(burst(42), first);
    EXPECT_NE(burst(43), first);
}

}  // namespace
}  // namespace engine
