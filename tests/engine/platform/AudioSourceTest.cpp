/*
 * Plays clips through AudioSource on a real SDL_mixer device and compares what the source reports
 * with what the mixer itself says. A source is either an effect, which takes a mixer channel, or
 * streamed, which takes the one music track; the parameterised tests run the same checks on both.
 * The fixture loads one short tone and hands it to each source that MakeSource creates. Group
 * volumes, the time scale and the mixer's channels are shared by all sources, so tests that count
 * sounds need the others stopped first.
 */
#include "engine/audio/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "SdlAudioTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine::Testing {
namespace {

class AudioSourceTest : public SdlAudioTest {
protected:
    // The base set-up installs the device, so the tone is loaded with that device in place. A
    // failed assertion here keeps the test body from running.
    void SetUp() override {
        SdlAudioTest::SetUp();
        tone = LoadTone();
        ASSERT_TRUE(tone);
    }

    // Assigning the clip leaves the fixture's own tone in place, so a test may reset or replace
    // the clip of one source without touching the next.
    AudioSource* MakeSource(bool streamed = false) {
        auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->clip = tone;
        source->streamed = streamed;
        return source;
    }

    // The volume the mixer was given for the only sound under way, 0 to MIX_MAX_VOLUME.
    static int MixerVolumeOfPlayingSound(bool streamed) {
        // A volume of -1 asks the mixer for the current value and changes nothing. The same holds
        // for -1 in Mix_Volume and Mix_AllocateChannels below.
        if (streamed) {
            return Mix_VolumeMusic(-1);
        }
        int found = -1;
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
            if (Mix_Playing(channel)) {
                EXPECT_EQ(found, -1) << "more than one channel plays";
                found = Mix_Volume(channel, -1);
            }
        }
        // Stays -1 when no channel plays, which can never equal an expected volume, so silence
        // fails the comparison.
        return found;
    }

    // Waits, in real time, for the mixer to finish playing `source`; false when it is still
    // playing after far longer than the clip lasts.
    static bool WaitUntilFinished(const AudioSource& source) {
        // Polls every 10 ms for at most 500 rounds, about 5 s, so a sound that never ends fails
        // the test instead of hanging it.
        for (int waited = 0; waited < 5000 && source.isPlaying(); waited += 10) {
            SDL_Delay(10);
        }
        return !source.isPlaying();
    }

    std::optional<AudioClip> tone;
};

// The parameter is the streamed flag: false plays on an effect channel, true on the music track.
class EffectAndStreamed : public AudioSourceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EffectAndStreamed, PlayStopAndRestart) {
    AudioSource* source = MakeSource(GetParam());
    EXPECT_FALSE(source->isPlaying());
    // Stop on a source that has never played must do no harm, and must not keep the next Play from
    // starting.
    source->Stop();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // Asks the mixer and not the source: the number of busy channels plus the music flag is 0 only
    // when nothing at all is under way.
    EXPECT_EQ(Mix_Playing(-1) + Mix_PlayingMusic(), 0);

    // With its clip gone the source has nothing to start, so Play must leave it silent.
    source->clip.reset();
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(EffectAndStreamed, PlayingASoundUnderWayStartsItAgain) {
    // 0.4 s: played again after 0.25 s it still plays 0.25 s later, which it would not
    // if the second Play had left it to run out.
    WriteFile("long.wav", ToneWav(8820));
    LoadResult<AudioClip> loaded = AudioClip::Load(root, "long");
    ASSERT_TRUE(loaded) << loaded.Error();
    AudioSource* source = MakeSource(GetParam());
    source->clip = std::move(loaded).Value();
    source->Play();
    SDL_Delay(250);
    ASSERT_TRUE(source->isPlaying());
    source->Play();
    SDL_Delay(250);
    // At 0.5 s the first run would have ended 0.1 s ago, while the restarted one lasts until about
    // 0.65 s. That leaves room for timing errors on both sides.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(WaitUntilFinished(*source));
}

TEST_P(EffectAndStreamed, AOnceSoundEndsOnItsOwnALoopingOneGoesOn) {
    AudioSource* once = MakeSource(GetParam());
    once->Play();
    ASSERT_TRUE(WaitUntilFinished(*once));

    AudioSource* looping = MakeSource(GetParam());
    looping->loop = true;
    looping->Play();
    // The ended source's channel (or the music track) now plays the other source.
    EXPECT_FALSE(once->isPlaying());
    // The ended source must not stop a channel or track that has passed to another source; the
    // check after the wait would show it.
    once->Stop();
    // Ten times the clip's length: it would have ended long ago without looping.
    SDL_Delay(500);
    EXPECT_TRUE(looping->isPlaying());
}

TEST_P(EffectAndStreamed, VolumeIsTheSourcesTimesItsGroups) {
    const bool streamed = GetParam();
    AudioSource* source = MakeSource(streamed);
    source->outputAudioMixerGroup = std::string(AudioMixer::kEffectsGroup);
    // Looping keeps the sound under way through all the cases, so there is a volume to read from
    // the mixer each time.
    source->loop = true;
    AudioMixer::SetVolume(AudioMixer::kMusicGroup, 0.1f);  // another group: no effect

    struct Case {
        float sourceVolume, groupVolume, effective;
    };
    // The source's volume is clamped to 0 to 1 before it is multiplied: 2.0 counts as 1.0, giving
    // 1.0 x 0.5 = 0.5, where an unclamped product would be 1.0. Likewise -1.0 counts as 0.
    for (const Case& test : std::vector<Case>{{1.0f, 1.0f, 1.0f},
                                              {0.5f, 1.0f, 0.5f},
                                              {0.5f, 0.5f, 0.25f},
                                              {1.0f, 0.0f, 0.0f},
                                              {2.0f, 0.5f, 0.5f},
                                              {-1.0f, 1.0f, 0.0f}}) {
        const std::string label =
            std::to_string(test.sourceVolume) + " x " + std::to_string(test.groupVolume);
        // Set before playing, then changed while playing: both must reach the mixer.
        source->SetVolume(test.sourceVolume);
        AudioMixer::SetVolume(AudioMixer::kEffectsGroup, test.groupVolume);
        source->Play();
        EXPECT_FLOAT_EQ(source->effectiveVolume(), test.effective) << label;
        // MIX_MAX_VOLUME is 128, so an effective volume of 0.25 must arrive as 32.
        EXPECT_EQ(MixerVolumeOfPlayingSound(streamed),
                  static_cast<int>(std::lround(test.effective * MIX_MAX_VOLUME)))
            << label;
        // Both volumes go to full first, so that a case below full is a real change while the
        // sound plays. The group is then set before the source, the reverse of the order used
        // above.
        AudioMixer::SetVolume(AudioMixer::kEffectsGroup, 1.0f);
        source->SetVolume(1.0f);
        AudioMixer::SetVolume(AudioMixer::kEffectsGroup, test.groupVolume);
        source->SetVolume(test.sourceVolume);
        EXPECT_EQ(MixerVolumeOfPlayingSound(streamed),
                  static_cast<int>(std::lround(test.effective * MIX_MAX_VOLUME)))
            << label;
    }
}

INSTANTIATE_TEST_SUITE_P(AudioSource, EffectAndStreamed, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Streamed" : "Effect"; });

TEST_F(AudioSourceTest, GroupLevelInDecibels) {
    // Decibels become a factor of 10^(dB / 20), so -6.0206 gives 0.5. Levels above 0 dB are held
    // at 1: 6 dB would otherwise be about 2.
    for (const auto& [decibels, volume] : std::vector<std::pair<float, float>>{
             {0.0f, 1.0f}, {-6.0206f, 0.5f}, {-80.0f, 0.0f}, {-200.0f, 0.0f}, {6.0f, 1.0f}}) {
        AudioMixer::SetVolumeDecibels(AudioMixer::kEffectsGroup, decibels);
        EXPECT_NEAR(AudioMixer::Volume(AudioMixer::kEffectsGroup), volume, 1e-4) << decibels;
    }
    // A group that no one has set counts as full volume, so a source in it is not silenced.
    EXPECT_EQ(AudioMixer::Volume("never set"), 1.0f);
}

TEST_F(AudioSourceTest, EffectsPlayTogetherEachOnItsOwnChannel) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 40; ++i) {  // more than the channels the device starts with
        sources.push_back(MakeSource());
        sources.back()->loop = true;
        sources.back()->Play();
    }
    for (const AudioSource* source : sources) {
        EXPECT_TRUE(source->isPlaying());
    }
    sources[3]->Stop();
    EXPECT_FALSE(sources[3]->isPlaying());
    EXPECT_TRUE(sources[4]->isPlaying());
    // Of 40 looping sounds exactly one has gone, so Stop touched no channel but its own.
    EXPECT_EQ(Mix_Playing(-1), 39);
}

// The mixer's chunk of the only sound under way: its samples as the device plays them.
const Mix_Chunk* PlayingChunk() {
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_Playing(channel)) {
            return Mix_GetChunk(channel);
        }
    }
    return nullptr;
}

// Rises through zero of the device's first channel (16-bit samples, interleaved).
int Rises(const Mix_Chunk& chunk, int channels) {
    // The chunk holds raw bytes and alen counts bytes, so it is divided by the two bytes of a
    // sample to get the number of samples.
    const auto* samples = reinterpret_cast<const Sint16*>(chunk.abuf);
    const std::size_t count = chunk.alen / sizeof(Sint16);
    int rises = 0;
    // Starts at the second frame because each sample is compared with the one a frame earlier. In
    // stereo that means sample 2 with 0, then 4 with 2, and so on, never mixing the two channels.
    for (std::size_t i = static_cast<std::size_t>(channels); i < count;
         i += static_cast<std::size_t>(channels)) {
        // Only a step from below zero to zero or above counts, so -5, 0, 3 is one rise and not
        // two.
        rises += samples[i - static_cast<std::size_t>(channels)] < 0 && samples[i] >= 0 ? 1 : 0;
    }
    return rises;
}

// The tone at pitch 2 is resampled: as many periods of twice the frequency in half the time.
TEST_F(AudioSourceTest, AnEffectAtPitch2PlaysHalfAsLongAnOctaveHigher) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    // Rises reads the samples as Sint16 in the machine's byte order, so its counts mean nothing in
    // another format.
    ASSERT_EQ(format, AUDIO_S16SYS);
    struct Heard {
        Uint32 bytes;
        int rises;
    };
    std::vector<Heard> heard;
    // Pitch 1 comes first because heard[0] is the reference for the other two.
    for (const float pitch : {1.0f, 2.0f, 0.5f}) {
        AudioSource* source = MakeSource();
        source->pitch = pitch;
        source->loop = true;
        source->Play();
        const Mix_Chunk* chunk = PlayingChunk();
        ASSERT_NE(chunk, nullptr) << pitch;
        // The figures are taken while the sound is under way, and the chunk is not used after
        // Stop. Stopping also leaves the next round with a single playing channel for PlayingChunk
        // to find.
        heard.push_back({chunk->alen, Rises(*chunk, channels)});
        source->Stop();
    }
    const auto frameBytes = static_cast<double>(channels * 2);
    // Four frames of slack allow for rounding in the resampling. A frame is one 16-bit sample for
    // each channel, so 4 bytes in stereo.
    EXPECT_NEAR(heard[1].bytes, heard[0].bytes / 2.0, 4 * frameBytes);
    EXPECT_NEAR(heard[2].bytes, heard[0].bytes * 2.0, 4 * frameBytes);
    for (const Heard& resampled : {heard[1], heard[2]}) {
        EXPECT_NEAR(resampled.rises, heard[0].rises, 1) << "the same periods, faster or slower";
    }
}

// There is only one music track, so starting a second streamed source ends the first, while
// effects can play side by side.
TEST_F(AudioSourceTest, AStreamedSourceTakesTheMusicTrackFromAnother) {
    AudioSource* first = MakeSource(true);
    AudioSource* second = MakeSource(true);
    first->loop = second->loop = true;
    first->Play();
    second->Play();
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    first->Stop();  // no longer its track: the second goes on
    EXPECT_TRUE(second->isPlaying());
}

TEST_F(AudioSourceTest, DelayedPlayStartsAfterTheDelayOfRealTime) {
    AudioSource* source = MakeSource();
    source->loop = true;
    Frame();
    Time::SetTimeScale(0.0f);  // game time stands still; the delay counts real time
    source->PlayDelayed(1.0f);
    Frame(0.5);
    EXPECT_FALSE(source->isPlaying());
    // 0.5 + 0.49 = 0.99 s is still short of the delay; the next 0.02 s takes it to 1.01 s and
    // starts the sound.
    Frame(0.49);
    EXPECT_FALSE(source->isPlaying());
    Frame(0.02);
    EXPECT_TRUE(source->isPlaying());

    source->PlayDelayed(1.0f);
    EXPECT_FALSE(source->isPlaying()) << "a delayed play stops the sound under way";
    source->Stop();
    Frame(2.0);
    EXPECT_FALSE(source->isPlaying()) << "Stop cancels the wait";

    source->PlayDelayed(1.0f);
    source->Play();
    source->Stop();
    Frame(2.0);
    EXPECT_FALSE(source->isPlaying()) << "Play cancels the wait";
    // The time scale is static state that outlives the source, so it is put back to normal.
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsTheSound) {
    for (const bool streamed : {false, true}) {
        AudioSource* deactivated = MakeSource(streamed);
        deactivated->loop = true;
        deactivated->Play();
        deactivated->gameObject().SetActive(false);
        EXPECT_FALSE(deactivated->isPlaying()) << streamed;

        AudioSource* destroyed = MakeSource(streamed);
        destroyed->loop = true;
        destroyed->Play();
        DestroyImmediate(&destroyed->gameObject());
        // The source is gone with its object and can no longer be asked, so the mixer is. Looping
        // rules out that the sound merely ran out.
        EXPECT_EQ(Mix_Playing(-1) + Mix_PlayingMusic(), 0) << streamed;
    }
}

TEST_F(AudioSourceTest, WithoutADeviceEverythingRunsSilentlyWithOneWarning) {
    AudioDevice::Close();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Cleared here so that the count at the end covers only what is logged without a device.
    console->Clear();

    WriteFile("other.wav", "readable, though not a sound");
    const LoadResult<AudioClip> other = AudioClip::Load(root, "other");
    EXPECT_TRUE(other) << "without a device a readable file is accepted";
    EXPECT_FALSE(AudioClip::Load(root, "missing"));
    for (const bool streamed : {false, true}) {
        AudioSource* source = MakeSource(streamed);
        source->loop = true;
        source->Play();
        EXPECT_FALSE(source->isPlaying());
        source->SetVolume(0.5f);
        AudioMixer::SetVolume(AudioMixer::kEffectsGroup, 0.5f);
        source->PlayDelayed(0.5f);
        // Runs past the 0.5 s delay, so the delayed start comes due without a device as well.
        Frame(1.0);
        EXPECT_FALSE(source->isPlaying());
        source->Stop();
    }
    // Two sources, each with a direct and a delayed play, must share one warning and not log one
    // per attempt.
    ASSERT_EQ(console->Lines().size(), 1u);
    EXPECT_EQ(console->Lines()[0].level, LogLevel::Warning);
    EXPECT_THAT(console->Lines()[0].message, ::testing::HasSubstr("without sound"));
}

}  // namespace
}  // namespace engine::Testing
