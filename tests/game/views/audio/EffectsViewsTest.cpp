/*
 * Changes the sound settings in Vars, or presses the buttons that do, and checks what arrives at
 * the mixer group, the effects track, the device's channel, the analytics and a sprite's colour.
 * Most checks follow a setter with no frame between, so the views must react within the call that
 * changes the setting. The fade test is the exception: its routine moves on with the frames of the
 * manual clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioViewsTestSupport.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/buttons/MuteSFXButton.h"
#include "game/controllers/audio/AudioController.h"
#include "game/views/audio/AudioMuteVB.h"
#include "game/views/audio/FadeAudioSource.h"
#include "game/views/audio/SfxMuteView.h"
#include "game/views/audio/SfxView.h"

namespace {

using engine::AudioMixer;
using engine::SoundTrack;

class EffectsViewsTest : public AudioViewsTesting::AudioViewsTest {};

// Both effects views over a sound of the effects table (at volume 1): the group's level
// and the track's mute and volume, in every state of the switch.
TEST_F(EffectsViewsTest, TheEffectsSwitchSilencesTheGroupAndMutesTheTrack) {
    // A volume other than 1 tells the track's volume apart from the clip's own: 1 * 0.4 = 0.4 is
    // heard when effects are on.
    Vars::SetSfxVolume(0.4f);
    auto* controller = Make<AudioController>([this](AudioController& made) {
        made.sounds = {{.name = "win", .clip = Clip("win"), .source = {}}};
    });
    Make<SfxView>([](SfxView&) {});
    Make<SfxMuteView>([](SfxMuteView&) {});
    Frame();
    // The sound is started once and no frame follows, so the same channel is read in every case
    // below.
    controller->Play("win", 1);

    struct Case {
        bool disabled;
        float decibelsLevel;  // the group's, as a gain
        bool muted;
        float heard;
    };
    // Each case flips the flag left by the one before, so each is a real change. The last leaves
    // effects off, which the volume checks after the loop rely on.
    for (const Case& test : std::vector<Case>{
             {true, 0.0f, true, 0.0f}, {false, 1.0f, false, 0.4f}, {true, 0.0f, true, 0.0f}}) {
        Vars::SetSfxDisabled(test.disabled);
        EXPECT_FLOAT_EQ(AudioMixer::Volume(AudioMixer::kEffectsGroup), test.decibelsLevel)
            << test.disabled;
        EXPECT_EQ(manager().IsMuted(SoundTrack::Sfx), test.muted) << test.disabled;
        EXPECT_FLOAT_EQ(device->Channels().at(0).volume, test.heard) << test.disabled;
    }

    // The effects volume is followed while effects are on, and kept for when they are.
    Vars::SetSfxVolume(0.25f);
    EXPECT_FLOAT_EQ(device->Channels().at(0).volume, 0.0f);
    // Switching on brings the 0.25 stored while muted, not the 0.4 heard before.
    Vars::SetSfxDisabled(false);
    EXPECT_FLOAT_EQ(device->Channels().at(0).volume, 0.25f);
    Vars::SetSfxVolume(0.5f);
    EXPECT_FLOAT_EQ(manager().TrackVolume(SoundTrack::Sfx), 0.5f);
    EXPECT_FLOAT_EQ(device->Channels().at(0).volume, 0.5f);
}

TEST_F(EffectsViewsTest, TheGroupLevelIsAppliedAgainWhenTheViewIsEnabled) {
    Vars::SetSfxDisabled(true);
    auto* view = Make<SfxView>([](SfxView&) {});
    Frame();
    view->gameObject().SetActive(false);
    // The level is changed behind the inactive view while the flag stays as it is, so only
    // enabling the view can bring the group back to 0.
    AudioMixer::SetVolume(AudioMixer::kEffectsGroup, 1.0f);
    view->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(AudioMixer::Volume(AudioMixer::kEffectsGroup), 0.0f);
}

TEST_F(EffectsViewsTest, TheEffectsButtonsSwitchThroughTheController) {
    auto* button = Make<MuteSFXButton>([](MuteSFXButton&) {});
    button->Mute();
    EXPECT_FALSE(Vars::SfxDisabled()) << "no controller: nothing is switched";
    // The missing controller is reported as a console line, not as a logger warning.
    EXPECT_EQ(logger->warnings, (std::vector<std::string>{}));
    EXPECT_EQ(console->Lines().back().message, "Sound: no AudioController to switch effects off");

    // The button is older than the controller, so it must look for one when pressed, not just when
    // it is created.
    Make<AudioController>([](AudioController&) {});
    button->Mute();
    EXPECT_TRUE(Vars::SfxDisabled());
    button->Unmute();
    EXPECT_FALSE(Vars::SfxDisabled());
    // Two events for three presses: the one without a controller reports nothing. The value is the
    // new state of the disabled flag, True for Mute.
    EXPECT_EQ(analytics->Calls(), (std::vector<std::string>{
                                      "LogEvent toggle_sound [type:text=sfx, value:text=True]",
                                      "LogEvent toggle_sound [type:text=sfx, value:text=False]"}));
}

// offColor while music.disabled equals the button's state, onColor otherwise; whatever path
// it follows, it reads music.disabled.
TEST_F(EffectsViewsTest, TheMusicSwitchSpriteShowsItsState) {
    const engine::Color on{0, 1, 0, 1};
    const engine::Color off{1, 0, 0, 1};
    struct Case {
        bool buttonState;
        bool musicDisabled;
        engine::Color shown;
    };
    // For example, a button state of false with music disabled differ, so onColor shows; with
    // music enabled they are equal and offColor shows.
    for (const Case& test : std::vector<Case>{
             {false, false, off}, {false, true, on}, {true, true, off}, {true, false, on}}) {
        // Both flags start each round at false, so the last round's values don't leak in and the
        // switch to true below is a change.
        Vars::SetMusicDisabled(false);
        Vars::SetSfxDisabled(false);
        engine::GameObject* object = engine::GameObject::Create("switch");
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        engine::World::Instance().BeginConstruction();
        auto* view = object->AddComponent<AudioMuteVB>();
        view->dataPath = MusicDataPaths::SFX_DISABLED;
        view->onColor = on;
        view->offColor = off;
        view->buttonState = test.buttonState;
        engine::World::Instance().EndConstruction();

        Vars::SetSfxDisabled(true);  // the path it follows; music.disabled says the colour
        Vars::SetMusicDisabled(test.musicDisabled);
        // The view follows the effects flag, so the new music.disabled is read at this next change
        // of that flag. In the second case the sprite is still in offColor up to here and turns to
        // onColor now.
        Vars::SetSfxDisabled(false);
        EXPECT_EQ(sprite->color, test.shown) << test.buttonState << " " << test.musicDisabled;
    }
}

// A behaviour to run routines on.
class Runner : public engine::Behaviour {};

TEST_F(EffectsViewsTest, AFadeOfOneSourceStepsEveryFrameToItsTarget) {
    auto* runner = Make<Runner>([](Runner&) {});
    auto* source = runner->gameObject().AddComponent<engine::AudioSource>();
    Frame(0.25);
    Frame(0.25);  // the first frame has no frame time
    // The first step runs inside StartCoroutine with the last frame's 0.25 s, so the volume is
    // 0.75 before another frame passes. Three frames then bring it to 0, and the fourth shows that
    // it stays there. The values are exact in binary, so they can be compared with EXPECT_EQ.
    runner->StartCoroutine(FadeAudioSource::StartFade(source, 1.0f, 0.0f));
    std::vector<float> volumes = {source->volume()};
    for (int frame = 0; frame < 4; ++frame) {
        Frame(0.25);
        volumes.push_back(source->volume());
    }
    EXPECT_EQ(volumes, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f, 0.0f}));

    source->SetVolume(0.3f);
    // A duration of zero must neither divide by zero nor jump to the target of 1.
    runner->StartCoroutine(FadeAudioSource::StartFade(source, 0.0f, 1.0f));
    Frame(0.25);
    EXPECT_FLOAT_EQ(source->volume(), 0.3f) << "no duration: no change";

    // The steps add up to 0.25 + 0.5 + 0.5 = 1.25 s, more than the duration, so the last one must
    // stop at the target and not run past it.
    runner->StartCoroutine(FadeAudioSource::StartFade(source, 1.0f, 0.7f));
    Frame(0.5);
    Frame(0.5);
    EXPECT_EQ(source->volume(), 0.7f) << "exactly";
    runner->StartCoroutine(FadeAudioSource::StartFade(source, 1.0f, 0.0f));
    // The source goes while its fade is under way but the runner lives on, so the routine is
    // resumed once more and must notice that its source is gone.
    engine::World::Instance().DestroyImmediate(source);
    Frame(0.25);  // the routine ends with its source
}

}  // namespace
