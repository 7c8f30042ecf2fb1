/*
 * Plays one short tone through AudioSource and reads back from the NullAudioDevice what it was
 * asked to do. A source goes one of two ways: a streamed one becomes the device's music track, any
 * other takes a numbered channel. SetUp runs the base fixture first, because that installs
 * `device` and creates the root the tone is loaded from. The later tests swap the device or take
 * it away while sources still refer to it.
 */
#include "engine/audio/AudioDevice.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"

namespace engine::Testing {
namespace {

class AudioDeviceTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        tone = LoadTone();
        ASSERT_TRUE(tone);
    }

    // The source comes back unstarted, so a test can set group, volume and loop before the first
    // sample is asked for. Its game object owns it; the pointer is only borrowed.
    AudioSource* MakeSource(bool streamed) {
        auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->clip = tone;
        source->streamed = streamed;
        return source;
    }

    std::optional<AudioClip> tone;
};

// What the device is asked for a playing sound: the effective volume, from the first sample
// and after every change of the source or its group, and the loop flag.
TEST_F(AudioDeviceTest, TheDeviceIsAskedForEachSoundAtItsEffectiveVolume) {
    for (const bool streamed : {false, true}) {
        AudioMixer::SetVolume(AudioMixer::kEffectsGroup, 0.5f);
        AudioSource* source = MakeSource(streamed);
        source->outputAudioMixerGroup = std::string(AudioMixer::kEffectsGroup);
        source->SetVolume(0.8f);
        source->loop = streamed;
        source->Play();
        ASSERT_TRUE(source->isPlaying()) << streamed;
        // Reads the device anew at each call, so one lambda shows the state after every change. It
        // may be called only after Play(), since at(0) throws while there is no channel.
        const auto heard = [&] {
            return streamed
                       ? std::pair{device->Music().volume, device->Music().loop}
                       : std::pair{device->Channels().at(0).volume, device->Channels().at(0).loop};
        };
        // Source volume times group level: 0.8 * 0.5 = 0.4. Below, 0.5 * 0.5 = 0.25, and a group
        // level of 0 silences the sound without a call on the source.
        EXPECT_FLOAT_EQ(heard().first, 0.4f) << streamed;
        EXPECT_EQ(heard().second, streamed) << streamed;
        source->SetVolume(0.5f);
        EXPECT_FLOAT_EQ(heard().first, 0.25f) << streamed;
        AudioMixer::SetVolume(AudioMixer::kEffectsGroup, 0.0f);
        EXPECT_FLOAT_EQ(heard().first, 0.0f) << streamed;
        if (streamed) {
            ASSERT_TRUE(device->Music().bytes);
            EXPECT_EQ(*device->Music().bytes, ToneWav()) << "the track streams the clip's file";
        }

        source->Stop();
        EXPECT_FALSE(source->isPlaying()) << streamed;
        // Both ways out are checked in each pass, so the one this pass did not use must be silent
        // too.
        EXPECT_FALSE(device->MusicPlaying());
        EXPECT_FALSE(device->ChannelPlaying(0));
        AudioMixer::Reset();
    }
}

// A channel that another source took over is no longer the first one's: it reads as not
// playing, and stopping it leaves the other's sound alone.
TEST_F(AudioDeviceTest, AChannelBelongsToTheSourceThatStartedItLast) {
    AudioSource* first = MakeSource(false);
    AudioSource* second = MakeSource(false);
    first->Play();
    // Stopped at the device, not through `first`, which therefore gets no call that its sound is
    // over. Its later Stop() must not cut off `second`, now playing on the same channel.
    device->StopChannel(0);  // the sound ended on its own
    second->Play();
    ASSERT_EQ(device->Channels().size(), 1u) << "the free channel is used again";
    EXPECT_FALSE(first->isPlaying());
    first->Stop();
    EXPECT_TRUE(second->isPlaying());

    AudioSource* third = MakeSource(false);
    third->Play();
    EXPECT_EQ(device->Channels().size(), 2u) << "a busy channel is not taken";
    EXPECT_TRUE(second->isPlaying());
    EXPECT_TRUE(third->isPlaying());
}

// Every device decodes the clip for itself, once; the sounds of a device that was replaced
// no longer play.
TEST_F(AudioDeviceTest, AClipIsDecodedOncePerDeviceAndANewDeviceStartsSilent) {
    AudioSource* source = MakeSource(false);
    source->Play();
    source->Play();
    EXPECT_EQ(device->DecodeCount(), 1);

    const auto next = std::make_shared<NullAudioDevice>();
    // The fixture still holds the old device, so it can be asked whether it was closed.
    AudioDevice::Install(next);
    EXPECT_FALSE(device->IsOpen()) << "the device replaced is closed";
    EXPECT_FALSE(source->isPlaying());
    // Stopping a sound that belonged to the replaced device must do no harm; the Play() after it
    // decodes the clip again, for the new device.
    source->Stop();
    source->Play();
    EXPECT_TRUE(next->IsOpen());
    EXPECT_EQ(next->DecodeCount(), 1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(console->Lines().empty());
}

TEST_F(AudioDeviceTest, WithoutADeviceEverythingRunsSilentlyWithOneWarning) {
    AudioSource* playing = MakeSource(false);
    // A looping sound does not run out, so it can only fall silent below because the device is
    // gone.
    playing->loop = true;
    playing->Play();
    AudioDevice::Install(nullptr);
    EXPECT_FALSE(playing->isPlaying());

    // With no device there is nothing to decode with, so loading succeeds for any readable file,
    // even one that is no WAV.
    WriteFile("other.wav", "readable, though not a sound");
    EXPECT_TRUE(AudioClip::Load(root, "other"));
    for (const bool streamed : {false, true}) {
        AudioSource* source = MakeSource(streamed);
        source->Play();
        EXPECT_FALSE(source->isPlaying()) << streamed;
        source->SetVolume(0.5f);
        AudioMixer::SetVolume(AudioMixer::kEffectsGroup, 0.5f);
        source->Stop();
    }
    // The load and both kinds of source share a single warning. The size is asserted first because
    // the next check indexes the list.
    ASSERT_EQ(console->Lines().size(), 1u);
    EXPECT_EQ(console->Lines()[0], (MemoryConsole::Line{LogLevel::Warning,
                                                        "Audio: no sound device is installed; "
                                                        "the game runs without sound"}));
}

}  // namespace
}  // namespace engine::Testing
