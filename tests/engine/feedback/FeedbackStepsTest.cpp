/*
 * Runs scale, scene load, flash, sound and haptic steps on a FeedbackPlayer and checks what they
 * do to their targets, and what they leave behind when a play ends, restarts or is cut short. Time
 * moves by hand: Play starts the timeline, each Frame advances the clock and updates the steps,
 * and the assertions then read the target, the sound device, the test haptics or the list of built
 * scenes. The fixture shares one player and one target object between its helpers and the test
 * body. The usual frame is a quarter of a second, so delays and durations in multiples of it begin
 * and end on a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FlashStep.h"
#include "engine/feedback/HapticStep.h"
#include "engine/feedback/ScaleStep.h"
#include "engine/feedback/SceneLoadStep.h"
#include "engine/feedback/SoundStep.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/TestHaptics.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr double kFrame = 0.25;  // exact in binary: frame times reach step ends exactly
const Color kRed{1, 0, 0, 1};
const Color kWhite{1, 1, 1, 1};

// A player on its own object, on the manual clock with the silent sound device and test
// haptics installed.
class FeedbackSteps : public Testing::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        auto installed = std::make_unique<TestHaptics>();
        // Read before the move below empties the unique_ptr. Haptics owns the object from then on,
        // so this pointer must not be relied on once Install is called again.
        haptics = installed.get();
        Haptics::Install(std::move(installed));
        player = GameObject::Create("feedback")->AddComponent<FeedbackPlayer>();
        target = GameObject::Create("spot");
        // A scale other than 1 tells multiplying the scale apart from setting it, and putting the
        // old scale back apart from resetting to 1.
        target->transform().SetLocalScale({2, 2, 2});
        // One frame passes before the test body, so the player has already started when a test
        // calls Play.
        Frame(kFrame);
    }
    void TearDown() override {
        // The installed haptics are global, so they are taken out here to keep them from reaching
        // the next test.
        Haptics::Install(nullptr);
        AudioTest::TearDown();
    }

    float ScaleX() const { return target->transform().localScale().x; }

    TestHaptics* haptics = nullptr;
    FeedbackPlayer* player = nullptr;
    GameObject* target = nullptr;
};

TEST_F(FeedbackSteps, AScalePunchFollowsItsCurveAndPutsTheScaleBack) {
    // Up from 1 to 1.5 times over the second of the step, begun a quarter after Play.
    player->AddStep<ScaleStep>(&target->transform(), 1.0f, AnimationCurve::Linear(0, 1, 1, 1.5f))
        .delay = 0.25f;
    struct Moment {
        float scaleX;
        bool playing;
    };
    // The expected scale is the one found at Begin times the curve. At 0.75 the step is 0.5 s into
    // its second, the curve gives 1.25 and 2 * 1.25 = 2.5. The play ends at 0.25 + 1 = 1.25 s.
    const std::vector<Moment> timeline{
        {2, true},      // Play: not begun yet
        {2, true},      // 0.25: begun, the curve at 0
        {2.25f, true},  // 0.5: a quarter of the way
        {2.5f, true},   // 0.75: half way
        {2.75f, true},  // 1.0
        {2, false},     // 1.25: over, the scale found at Begin again
        {2, false},
    };
    player->Play();
    for (std::size_t i = 0; i < timeline.size(); ++i) {
        // Entry 0 is read right after Play with no frame between, so entry i stands for i * 0.25
        // s.
        if (i > 0) {
            Frame(kFrame);
        }
        EXPECT_FLOAT_EQ(ScaleX(), timeline[i].scaleX) << "frame " << i;
        EXPECT_EQ(player->IsPlaying(), timeline[i].playing) << "frame " << i;
    }
}

TEST_F(FeedbackSteps, AScalePunchCutShortOrRestartedLeavesNoScaleBehind) {
    player->AddStep<ScaleStep>(&target->transform(), 1.0f, AnimationCurve::Linear(0, 1, 1, 2));
    player->Play();
    Frame(kFrame);
    Frame(kFrame);
    // Half way along a curve from 1 to 2 the factor is 1.5, and 2 * 1.5 = 3. The check is fatal
    // because the restart below proves nothing unless the scale has changed by now.
    ASSERT_FLOAT_EQ(ScaleX(), 3);
    player->Play();  // again, mid-way: from the scale it had before the punch
    EXPECT_FLOAT_EQ(ScaleX(), 2);
    // A quarter into the new punch the factor is 1.25, giving 2.5 from the scale of 2. Had the
    // restart taken the punched 3 as its base, this would read 3.75.
    Frame(kFrame);
    EXPECT_FLOAT_EQ(ScaleX(), 2.5f);
    player->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(ScaleX(), 2) << "deactivating the player ends the punch";
    // Activating the player again does not resume the punch that was cut short.
    player->gameObject().SetActive(true);
    Frame(kFrame);
    EXPECT_FLOAT_EQ(ScaleX(), 2);

    player->Play();
    Frame(kFrame);
    // From here on `target` points to a destroyed object, so ScaleX() must not be called and only
    // the player is checked.
    DestroyImmediate(target);
    Frame(kFrame);
    Frame(kFrame * 4);  // a destroyed target is left alone to the end
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(FeedbackSteps, AScalePunchEndsWithItsPlayWhateverTheRoundingOfItsTimes) {
    // 0.01 + 0.25 in single precision rounds below the exact sum: a frame at that rounded
    // time ends the play while the step, measured from its own delay, still has time left.
    auto& punch =
        player->AddStep<ScaleStep>(&target->transform(), 0.25f, AnimationCurve::Constant(0, 1, 2));
    punch.delay = 0.01f;
    player->Play();
    // The sum is made in single precision and only then widened; adding two doubles would miss the
    // rounding this test needs. The curve is a constant 2, so a punch that was not undone would
    // show as a scale of 4.
    Frame(static_cast<double>(punch.delay + punch.Duration()));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(ScaleX(), 2) << "the scale found at the start is back";
}

TEST_F(FeedbackSteps, AScalePunchGivenANewTargetMidPlayLeavesBothAtTheirOwnScale) {
    // Its scale differs from the first target's, so a base carried over from one object to the
    // other would show.
    GameObject* next = GameObject::Create("next spot");
    next->transform().SetLocalScale({3, 3, 3});
    auto& punch =
        player->AddStep<ScaleStep>(&target->transform(), 1.0f, AnimationCurve::Linear(0, 1, 1, 2));
    player->Play();
    Frame(kFrame);
    ASSERT_FLOAT_EQ(ScaleX(), 2.5f);
    punch.SetTarget(&next->transform());
    EXPECT_FLOAT_EQ(ScaleX(), 2) << "the old target has its scale back at once";
    Frame(kFrame);
    EXPECT_FLOAT_EQ(ScaleX(), 2);
    EXPECT_FLOAT_EQ(next->transform().localScale().x, 3) << "untouched until the next play";

    player->Play();
    Frame(kFrame);
    // The new play takes its base from the new target: 3 * 1.25 = 3.75.
    EXPECT_FLOAT_EQ(next->transform().localScale().x, 3.75f);
    EXPECT_FLOAT_EQ(ScaleX(), 2);
    // This brings the play to 1.25 s, past the end of its one-second step.
    Frame(kFrame * 4);
    EXPECT_FLOAT_EQ(next->transform().localScale().x, 3);
}

TEST_F(FeedbackSteps, ASceneLoadStepAsksForItsSceneWhenItBegins) {
    std::vector<std::string> built;
    SceneManager::SetBuildList({{"menu", [&built] { built.push_back("menu"); }},
                                {"board", [&built] { built.push_back("board"); }}});
    SceneManager::LoadScene(0);
    Frame(kFrame);
    // Forgets the menu built by the load above, so that only what the transition asks for is
    // counted.
    built.clear();
    auto* transition = GameObject::Create("transition")->AddComponent<FeedbackPlayer>();
    transition->AddStep<SceneLoadStep>(1).delay = 0.5f;
    transition->Play();
    Frame(kFrame);
    EXPECT_TRUE(built.empty()) << "not before its delay";
    Frame(kFrame);  // 0.5 s: the step begins and asks
    EXPECT_TRUE(built.empty()) << "the load waits for the next frame";
    Frame(kFrame);
    EXPECT_EQ(built, std::vector<std::string>{"board"});
    EXPECT_EQ(SceneManager::GetActiveScene().name, "board");
}

TEST_F(FeedbackSteps, AFlashJumpsToItsColourAndFadesBack) {
    auto material = std::make_shared<Material>(nullptr);
    material->SetColor("_Color", kRed);
    auto* graphic = target->AddComponent<Graphic>();
    graphic->color = kRed;
    // One flash drives a material property and the other a graphic's colour. They run from 0 to
    // 0.5 s and from 0.25 to 0.75 s, so each frame below catches them at different points.
    player->AddStep<FlashStep>(material, "_Color", kWhite, 0.5f);
    player->AddStep<FlashStep>(graphic, kWhite, 0.5f).delay = 0.25f;

    player->Play();
    EXPECT_EQ(material->GetColor("_Color"), kWhite);
    EXPECT_EQ(graphic->color, kRed) << "the graphic's flash begins later";
    Frame(kFrame);
    EXPECT_EQ(material->GetColor("_Color"), (Color{1, 0.5f, 0.5f, 1})) << "half way back";
    EXPECT_EQ(graphic->color, kWhite);
    Frame(kFrame);
    EXPECT_EQ(material->GetColor("_Color"), kRed);
    EXPECT_EQ(graphic->color, (Color{1, 0.5f, 0.5f, 1}));
    // The material's flash is over at 0.5 s, but the graphic's lasts until 0.75 s and keeps the
    // play going.
    EXPECT_TRUE(player->IsPlaying());
    Frame(kFrame);
    EXPECT_EQ(graphic->color, kRed);
    EXPECT_FALSE(player->IsPlaying());

    // Covers both ways a target can be absent: destroyed after its flash has begun, and null from
    // the start.
    FeedbackPlayer* other = GameObject::Create("other")->AddComponent<FeedbackPlayer>();
    other->AddStep<FlashStep>(graphic, kWhite, 0.5f);
    other->AddStep<FlashStep>(nullptr, "_Color", kWhite, 0.5f);
    other->Play();
    DestroyImmediate(graphic);
    Frame(kFrame);  // absent targets: nothing to flash, nothing crashes
    Frame(kFrame);
    EXPECT_FALSE(other->IsPlaying());
}

TEST_F(FeedbackSteps, ASoundPlaysOnceOnTheEffectsGroupAtItsDelay) {
    const std::optional<AudioClip> tone = LoadTone();
    ASSERT_TRUE(tone);
    // Set to a half so that a sound played at full volume, past the group, would fail the check
    // below.
    AudioMixer::SetVolume(AudioMixer::kEffectsGroup, 0.5f);
    player->AddStep<SoundStep>(*tone).delay = 0.25f;
    player->AddStep<HapticStep>(HapticPreset::LightImpact).delay = 0.5f;

    player->Play();
    EXPECT_TRUE(device->Channels().empty());
    Frame(kFrame);
    ASSERT_EQ(device->Channels().size(), 1u);
    EXPECT_FLOAT_EQ(device->Channels()[0].volume, 0.5f) << "at the effects group's volume";
    EXPECT_FALSE(device->Channels()[0].loop);
    EXPECT_TRUE(haptics->played.empty());
    EXPECT_TRUE(player->IsPlaying());
    Frame(kFrame);
    EXPECT_EQ(haptics->played, std::vector<HapticPreset>{HapticPreset::LightImpact});
    // The last step begins at 0.5 s and adds no time of its own, so the play is over in that same
    // frame.
    EXPECT_FALSE(player->IsPlaying()) << "neither a sound nor a vibration is waited for";
    Frame(kFrame);
    EXPECT_EQ(device->Channels().size(), 1u) << "once per play";
    EXPECT_EQ(haptics->played.size(), 1u);

    // The second play runs without haptics. `haptics` is not read again after this line.
    Haptics::Install(nullptr);
    player->Play();
    Frame(kFrame);
    Frame(kFrame);  // a vibration with nothing installed plays nothing
    EXPECT_EQ(device->Channels().size(), 1u) << "the step's own source, restarted";
}

}  // namespace
}  // namespace engine
