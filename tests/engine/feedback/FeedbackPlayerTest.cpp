#include "engine/feedback/FeedbackPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/feedback/DelayStep.h"
#include "engine/feedback/ParticlesStep.h"

namespace engine {
namespace {

constexpr double kFrame = 0.25;  // exact in binary: frame times reach step ends exactly

// A player played between two frames of the manual clock, read after each later frame.
class FeedbackPlayerTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        player = GameObject::Create("feedback")->AddComponent<FeedbackPlayer>();
        Frame(kFrame);
    }

    // IsPlaying right after Play, then after each of `frames` frames.
    std::vector<bool> Timeline(int frames) {
        player->Play();
        std::vector<bool> playing{player->IsPlaying()};
        for (int frame = 0; frame < frames; ++frame) {
            Frame(kFrame);
            playing.push_back(player->IsPlaying());
        }
        return playing;
    }

    ParticleSystem* AddParticles(float duration, float lifetime) {
        auto* system = GameObject::Create("particles")->AddComponent<ParticleSystem>();
        system->burstCount = 1;
        system->duration = duration;
        system->startLifetime = {lifetime / 2, lifetime};
        return system;
    }

    FeedbackPlayer* player = nullptr;
};

TEST_F(FeedbackPlayerTest, PlaysFromPlayUntilItsLastStepEndsInGameTime) {
    struct Case {
        const char* name;
        std::vector<float> delays;     // one delay step per entry, begun after this delay
        std::vector<float> durations;  // and lasting this long
        std::vector<bool> playing;     // after Play, then after each 0.25 s frame
    };
    const std::vector<Case> cases{
        {"no steps: the frame of Play only", {}, {}, {true, false, false}},
        {"a zero step", {0}, {0}, {true, false, false}},
        {"half a second", {0}, {0.5f}, {true, true, false, false}},
        {"the latest end counts", {0, 0.25f}, {0.75f, 0.75f}, {true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player = GameObject::Create(c.name)->AddComponent<FeedbackPlayer>();
        for (std::size_t i = 0; i < c.delays.size(); ++i) {
            player->AddStep<DelayStep>(c.durations[i]).delay = c.delays[i];
        }
        EXPECT_EQ(Timeline(static_cast<int>(c.playing.size()) - 1), c.playing);
    }
}

TEST_F(FeedbackPlayerTest, PlayingIsTrueInTheFrameOfPlayWhateverReadsItFirst) {
    // A reader updated before the player in the frame of Play, then the next frame.
    struct Reader : Behaviour {
        FeedbackPlayer* player = nullptr;
        std::vector<bool> seen;
        void Update() override {
            player->Play();
            seen.push_back(player->IsPlaying());
        }
    };
    auto* reader = GameObject::Create("reader")->AddComponent<Reader>();
    reader->player = GameObject::Create("late player")->AddComponent<FeedbackPlayer>();
    Frame(kFrame);
    EXPECT_EQ(reader->seen, std::vector<bool>{true});
    EXPECT_TRUE(reader->player->IsPlaying()) << "the player's own update keeps it on";
}

TEST_F(FeedbackPlayerTest, AStepBeginsWhenItsDelayHasPassed) {
    ParticleSystem* system = AddParticles(0.25f, 0.5f);
    // Updated after the system, so the burst is not yet aged in the frame it is played.
    player = GameObject::Create("later player")->AddComponent<FeedbackPlayer>();
    player->AddStep<ParticlesStep>(system).delay = 0.5f;
    player->Play();
    Frame(kFrame);
    EXPECT_FALSE(system->IsPlaying());
    Frame(kFrame);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->particleCount(), 1);
    // It lasts the system's duration and its longest lifetime: it ends at 0.5 + 0.75.
    for (double at = 0.75; at < 1.25; at += kFrame) {
        Frame(kFrame);
        EXPECT_TRUE(player->IsPlaying()) << "at " << at;
    }
    Frame(kFrame);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(FeedbackPlayerTest, PlayRaisesOnPlayAndPlayFeedbacksPlaysToo) {
    int raised = 0;
    player->onPlay.Add([&raised] { ++raised; });
    player->AddStep<DelayStep>(1.0f);
    player->PlayFeedbacks();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(FeedbackPlayerTest, AnAbsentParticleSystemIsSkippedAndLastsNothing) {
    ParticleSystem* system = AddParticles(1, 1);
    player->AddStep<ParticlesStep>(Ref<ParticleSystem>{});
    player->AddStep<ParticlesStep>(system);
    DestroyImmediate(&system->gameObject());
    EXPECT_EQ(Timeline(1), (std::vector<bool>{true, false}));
}

TEST_F(FeedbackPlayerTest, AnInactivePlayerPlaysNothingAndDeactivationEndsAPlay) {
    int raised = 0;
    player->onPlay.Add([&raised] { ++raised; });
    ParticleSystem* system = AddParticles(1, 1);
    player->AddStep<DelayStep>(2.0f);
    player->AddStep<ParticlesStep>(system).delay = 0.25f;

    player->SetEnabled(false);
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(raised, 0);

    player->SetEnabled(true);
    player->Play();
    player->gameObject().SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
    player->gameObject().SetActive(true);
    Frame(kFrame);
    EXPECT_FALSE(system->IsPlaying()) << "a step not begun before the play ended never begins";
}

// A step that notes its initialisations and what its duration was read as.
class InitializedStep final : public FeedbackStep {
public:
    explicit InitializedStep(std::vector<std::string>& notes) : notes_(notes) {}

    void Initialization(FeedbackPlayer& owner, int index) override {
        notes_.push_back(owner.gameObject().name() + " " + std::to_string(index));
        duration_ = 0.5f;
    }
    float Duration() const override { return duration_; }
    void Begin() override { notes_.push_back("begin"); }

private:
    std::vector<std::string>& notes_;
    float duration_ = 0;  // known from the initialisation on
};

TEST_F(FeedbackPlayerTest, StepsAreInitialisedOnceBeforeTheFirstPlayAndAgainOnRequest) {
    std::vector<std::string> notes;
    // Made after the fixture's first frame, so it has not started yet.
    auto* fresh = GameObject::Create("fresh")->AddComponent<FeedbackPlayer>();
    fresh->AddStep<InitializedStep>(notes);
    fresh->AddStep<InitializedStep>(notes);
    fresh->Play();
    EXPECT_EQ(notes, (std::vector<std::string>{"fresh 0", "fresh 1", "begin", "begin"}));
    Frame(kFrame);
    EXPECT_TRUE(fresh->IsPlaying()) << "the duration was read after the initialisation";

    notes.clear();
    player->AddStep<InitializedStep>(notes);
    Frame(kFrame);
    player->Play();
    player->Play();
    EXPECT_EQ(notes, (std::vector<std::string>{"feedback 0", "begin", "begin"}));

    notes.clear();
    player->Initialization();
    player->AddStep<InitializedStep>(notes);
    player->Play();
    EXPECT_EQ(notes, (std::vector<std::string>{"feedback 0", "feedback 1", "begin", "begin"}));

    notes.clear();
    auto* started = GameObject::Create("started")->AddComponent<FeedbackPlayer>();
    started->AddStep<InitializedStep>(notes);
    Frame(kFrame);
    EXPECT_EQ(notes, (std::vector<std::string>{"started 0"})) << "at the player's first frame";
}

}  // namespace
}  // namespace engine
