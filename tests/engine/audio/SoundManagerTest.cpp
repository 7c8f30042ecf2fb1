/*
 * Checks SoundManager from both ends: through the sources it returns and through what the
 * NullAudioDevice was told to play. Music-track sounds arrive as the device's music, effects as
 * channels, and each is heard at its own volume times the gains that apply to it. Fades and the
 * release of finished sources advance only when a test runs Frame(), while volume, mute, solo and
 * free calls show at once. The fixture loads the tone and enters the first of two scenes before
 * each test.
 */
#include "engine/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"

namespace engine::Testing {
namespace {

class SoundManagerTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        tone = LoadTone();
        ASSERT_TRUE(tone);
        // Two empty scenes, so that a test can leave one for the other and see which sounds go
        // with it.
        SceneManager::SetBuildList({{"first", [] {}}, {"second", [] {}}});
        SceneManager::LoadScene(0);
        Frame();
    }

    SoundManager& manager() { return SoundManager::Instance(); }

    std::optional<AudioClip> tone;
};

// What the device hears of an effect that the manager did not make (the sources of a sound
// table): its volume times the effects group's level times the effects track's gain.
TEST_F(SoundManagerTest, TheEffectsTrackAndGroupLevelMultiplyIntoEveryEffect) {
    auto* source = GameObject::Create("table")->AddComponent<AudioSource>();
    source->clip = tone;
    source->outputAudioMixerGroup = std::string(AudioMixer::kEffectsGroup);
    source->SetVolume(0.8f);
    source->loop = true;
    // Started once, before the table: each row changes the levels of a sound that is already
    // playing.
    source->Play();

    struct Case {
        float decibels;
        bool muted;
        float trackVolume;
        float heard;
    };
    // Decibels become a factor of 10^(dB/20), so -20 dB is 0.1 and the fifth row gives 0.8 * 0.1 *
    // 0.5 = 0.04. By the same formula -80 dB would leave 0.8 * 0.0001 = 0.00008, which is above
    // the tolerance of 1e-6, so the mixer has to treat -80 dB as full silence.
    for (const Case& test : std::vector<Case>{{0, false, 1, 0.8f},
                                              {-80, false, 1, 0},
                                              {0, true, 1, 0},
                                              {0, false, 0.5f, 0.4f},
                                              {-20, false, 0.5f, 0.04f},
                                              {0, true, 0.5f, 0}}) {
        const std::string label = std::to_string(test.decibels) + " dB, " +
                                  (test.muted ? "muted, " : "") + std::to_string(test.trackVolume);
        AudioMixer::SetVolumeDecibels(AudioMixer::kEffectsGroup, test.decibels);
        manager().SetTrackVolume(SoundTrack::Sfx, test.trackVolume);
        if (test.muted) {
            manager().MuteTrack(SoundTrack::Sfx);
        } else {
            // The mute lasts from row to row, so a row that is not muted has to lift the one
            // before it.
            manager().UnmuteTrack(SoundTrack::Sfx);
        }
        EXPECT_NEAR(device->Channels().at(0).volume, test.heard, 1e-6f) << label;
        EXPECT_EQ(manager().IsMuted(SoundTrack::Sfx), test.muted) << label;
        // Mute and volume are kept apart: in the third row the track is heard at 0 but still
        // reports 1, the level that unmuting returns to.
        EXPECT_FLOAT_EQ(manager().TrackVolume(SoundTrack::Sfx), test.trackVolume)
            << "a mute keeps the volume: " << label;
    }
    // The last row left the group at 0 dB and the track at 0.5, so unmuting gives 0.8 * 0.5 = 0.4.
    // Were the music track's 0.1 applied as well, 0.04 would be heard.
    manager().UnmuteTrack(SoundTrack::Sfx);
    manager().SetTrackVolume(SoundTrack::Music, 0.1f);
    EXPECT_NEAR(device->Channels().at(0).volume, 0.4f, 1e-6f) << "the music track is not its";
}

TEST_F(SoundManagerTest, AFadeStepsInGameTimeAndEndsOnItsTarget) {
    AudioSource* music = manager().PlaySound(*tone, {.track = SoundTrack::Music, .loop = true});
    manager().FadeTrack(SoundTrack::Music, 0.8f, 0.0f, 2.0f);
    EXPECT_FLOAT_EQ(device->Music().volume, 0.8f) << "the fade starts at its first volume";
    // The fade loses 0.8 over 2 s, so 0.2 in each frame of 0.5 s. The fifth frame lies past the
    // end and must stay on the target rather than run below 0.
    for (const float heard : {0.6f, 0.4f, 0.2f, 0.0f, 0.0f}) {
        Frame(0.5);
        EXPECT_NEAR(device->Music().volume, heard, 1e-6f);
    }
    // Compared without a tolerance: the fade has to finish on the target itself, not on a rounding
    // remainder near it.
    EXPECT_EQ(device->Music().volume, 0.0f) << "exactly";
    EXPECT_TRUE(music->isPlaying()) << "a faded sound plays on, silent";

    manager().FadeTrack(SoundTrack::Music, 0.0f, 1.0f, 2.0f);
    Frame(0.5);
    // The fade stands at 0.25 here. Were it still running after the set, the next frame would put
    // the track at 0.5 instead of leaving it at 0.3.
    manager().SetTrackVolume(SoundTrack::Music, 0.3f);
    Frame(0.5);
    EXPECT_FLOAT_EQ(manager().TrackVolume(SoundTrack::Music), 0.3f) << "a set ends the fade";

    // No frame follows, so a fade of no length must set its target within the call, without
    // dividing by the duration.
    manager().FadeTrack(SoundTrack::Music, 1.0f, 0.5f, 0.0f);
    EXPECT_FLOAT_EQ(manager().TrackVolume(SoundTrack::Music), 0.5f) << "no duration: at once";
}

// The music track streams the clip; effects play on channels at their pitch; a source is
// kept only while its sound plays.
TEST_F(SoundManagerTest, PlaysWithItsOptionsAndReleasesWhatEnded) {
    manager().SetTrackVolume(SoundTrack::Music, 0.5f);
    AudioSource* music = manager().PlaySound(
        *tone, {.track = SoundTrack::Music, .loop = true, .volume = 0.6f, .persistent = true});
    ASSERT_TRUE(music->isPlaying());
    EXPECT_EQ(music->outputAudioMixerGroup, AudioMixer::kMusicGroup);
    EXPECT_TRUE(device->Music().loop);
    // The sound's own volume times the track's: 0.6 * 0.5 = 0.3.
    EXPECT_FLOAT_EQ(device->Music().volume, 0.3f);
    EXPECT_EQ(*device->Music().bytes, ToneWav());

    // A named mixer group replaces the one the track would give. The music takes no channel, so
    // this effect is the only one in the list.
    AudioSource* effect =
        manager().PlaySound(*tone, {.mixerGroup = "voice", .volume = 0.5f, .pitch = 2.0f});
    EXPECT_EQ(effect->outputAudioMixerGroup, "voice");
    ASSERT_EQ(device->Channels().size(), 1u);
    EXPECT_FLOAT_EQ(device->Channels()[0].pitch, 2.0f);
    EXPECT_FLOAT_EQ(device->Channels()[0].volume, 0.5f) << "another group: no track gain";
    EXPECT_FALSE(device->Channels()[0].loop);

    // A Ref can still be tested after its source is destroyed; the raw `effect` pointer must not
    // be used past that point.
    const Ref<AudioSource> ended = effect;
    device->StopChannel(0);  // the sound ended on its own
    Frame();
    Frame();
    EXPECT_FALSE(ended) << "released once it ended";
    const Ref<AudioSource> kept = music;
    EXPECT_TRUE(kept);

    // The music was asked for as looping and persistent. Neither keeps its source once the device
    // reports the sound over.
    device->EndMusic();
    Frame();
    Frame();
    EXPECT_FALSE(kept);
}

TEST_F(SoundManagerTest, PersistentSoundsOutliveTheSceneAndSoloOrFreeClearsATrack) {
    // Both sounds loop, so neither can be released for having ended; only the scene change can
    // tell them apart.
    const Ref<AudioSource> kept = manager().PlaySound(*tone, {.loop = true, .persistent = true});
    const Ref<AudioSource> scene = manager().PlaySound(*tone, {.loop = true});
    SceneManager::LoadScene(1);
    Frame();
    Frame();
    EXPECT_TRUE(kept && kept->isPlaying());
    EXPECT_FALSE(scene) << "a sound that is not persistent goes with its scene";

    const Ref<AudioSource> other = manager().PlaySound(*tone, {.loop = true});
    const Ref<AudioSource> music = manager().PlaySound(*tone, {.track = SoundTrack::Music});
    const Ref<AudioSource> solo = manager().PlaySound(*tone, {.soloSingleTrack = true});
    // Read before any frame runs: the stop is immediate, while the source itself is released by
    // the next frame. Being persistent protects a sound from a scene change, not from solo.
    EXPECT_FALSE(kept->isPlaying()) << "solo stops every other sound of its track";
    EXPECT_FALSE(other->isPlaying());
    EXPECT_TRUE(solo->isPlaying());
    Frame();
    EXPECT_FALSE(kept) << "and releases them";
    EXPECT_FALSE(other);
    EXPECT_TRUE(music && music->isPlaying()) << "but no other track's";
    ASSERT_TRUE(solo);

    manager().FreeTrack(SoundTrack::Sfx);
    EXPECT_FALSE(solo->isPlaying());
    Frame();
    EXPECT_FALSE(solo);
    EXPECT_TRUE(music);
    // Looks at the channels themselves, because the released sources can no longer be asked. The
    // music still plays, but not on a channel.
    for (const NullAudioDevice::Channel& channel : device->Channels()) {
        EXPECT_FALSE(channel.playing);
    }
}

// A pitch that is no finite number above 0 plays at 1; others are held to the range that
// keeps a resampled sound a sensible size.
TEST_F(SoundManagerTest, AnUnplayablePitchPlaysAt1) {
    struct Case {
        float asked;
        float played;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Zero, negative, NaN and infinite pitches fall back to 1, not to the nearest limit. NaN needs
    // a check of its own, since it compares false with both limits. Finite values above 0 are
    // clamped, so 0.001 rises to kMinPitch and 100 drops to kMaxPitch.
    for (const Case& test : std::vector<Case>{{1.5f, 1.5f},
                                              {0, 1},
                                              {-2, 1},
                                              {nan, 1},
                                              {infinity, 1},
                                              {0.001f, AudioSource::kMinPitch},
                                              {100, AudioSource::kMaxPitch}}) {
        AudioSource* source = manager().PlaySound(*tone, {.pitch = test.asked});
        ASSERT_TRUE(source->isPlaying()) << test.asked;
        EXPECT_EQ(device->Channels().back().pitch, test.played) << test.asked;
        // Frees the channel for the next row, so back() is the sound just started.
        source->Stop();
    }
}

}  // namespace
}  // namespace engine::Testing
