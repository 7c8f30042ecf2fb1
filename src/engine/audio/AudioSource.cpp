/*
 * Starts and stops clips on the shared audio device and tracks which source still owns each
 * channel. Play() ends the source's earlier sound, then starts the clip on the music track or on
 * an effect channel and notes the source in a shared owner table, together with the device
 * generation. Stop(), isPlaying() and the volume updates act only while both the generation and
 * the table entry still match, so a source can't disturb a sound that has taken over its channel.
 */
#include "AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "AudioDevice.h"
#include "AudioMixer.h"
#include "SoundManager.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

// The source that last started each mixing channel, and the music track's: a channel that
// another source took over no longer plays the first one's sound. Entries are cleared by
// their source when it stops or goes away.
struct Owners {
    std::vector<AudioSource*> channels;
    AudioSource* music = nullptr;
    int generation = -1;
};

Owners& CurrentOwners() {
    static Owners owners;
    // Channel numbers mean nothing once the device has closed, so the first call in a new
    // generation empties the table.
    if (owners.generation != AudioDevice::Generation()) {
        owners = Owners{};
        owners.generation = AudioDevice::Generation();
    }
    return owners;
}

}  // namespace

AudioSource::~AudioSource() {
    // Takes this source out of the owner table, which holds raw pointers that ApplyVolumes()
    // follows.
    Stop();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

float AudioSource::effectiveVolume() const {
    // A source at 0.8 in a group at 0.5 whose track gain is 0.5 plays at 0.2.
    return volume_ * AudioMixer::Volume(outputAudioMixerGroup) *
           SoundManager::TrackGain(outputAudioMixerGroup);
}

bool AudioSource::IsPlayablePitch(float pitch) {
    return std::isfinite(pitch) && pitch > 0;
}

void AudioSource::Play() {
    Stop();
    IAudioDevice* device = AudioDevice::Ready();
    if (!clip || !device) {
        return;
    }
    if (streamed) {
        StartStreamed(*device);
    } else {
        StartEffect(*device);
    }
}

void AudioSource::StartStreamed(IAudioDevice& device) {
    std::string error;
    if (!device.PlayMusic(clip->data_->bytes, effectiveVolume(), loop, error)) {
        Services::Console().Error("Audio: cannot stream \"" + clip->name() + "\": " + error);
        return;
    }
    CurrentOwners().music = this;
    channel_ = -1;
    generation_ = AudioDevice::Generation();
}

void AudioSource::StartEffect(IAudioDevice& device) {
    // A pitch of 20 plays at 8 and one of 0.01 at 0.125, while NaN, 0 or a negative pitch plays at
    // 1.
    const float played = IsPlayablePitch(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f;
    const DecodedSound* sound = clip->Decoded(device, played);
    if (!sound) {
        return;
    }
    std::string error;
    const int channel = device.PlayEffect(*sound, effectiveVolume(), loop, error);
    if (channel < 0) {
        Services::Console().Error("Audio: cannot play \"" + clip->name() + "\": " + error);
        return;
    }
    Owners& owners = CurrentOwners();
    const auto index = static_cast<std::size_t>(channel);
    // Channel 3 on an empty table makes four entries, the first three without an owner.
    if (owners.channels.size() <= index) {
        owners.channels.resize(index + 1, nullptr);
    }
    owners.channels[index] = this;
    channel_ = channel;
    generation_ = AudioDevice::Generation();
}

void AudioSource::PlayDelayed(float seconds) {
    if (seconds <= 0) {
        Play();
        return;
    }
    Stop();
    startAt_ = Time::realtimeSinceStartup() + seconds;
}

void AudioSource::Stop() {
    startAt_.reset();
    // Has to come before OwnerSlot(): in a newer generation the table has been emptied and
    // channel_ may lie beyond its end. A match also means the device has not closed since the
    // sound started, which is why Ready() is used below without a null check.
    if (generation_ != AudioDevice::Generation()) {
        return;
    }
    // If channel 2 has finished A's sound and now plays B's, A finds B here and leaves it running.
    if (AudioSource*& owner = OwnerSlot(); owner == this) {
        IAudioDevice* device = AudioDevice::Ready();
        if (channel_ < 0) {
            device->StopMusic();
        } else {
            device->StopChannel(channel_);
        }
        owner = nullptr;
    }
    generation_ = -1;
}

bool AudioSource::isPlaying() const {
    if (generation_ != AudioDevice::Generation() || OwnerSlot() != this) {
        return false;
    }
    const IAudioDevice* device = AudioDevice::Ready();
    return channel_ < 0 ? device->MusicPlaying() : device->ChannelPlaying(channel_);
}

AudioSource*& AudioSource::OwnerSlot() const {
    Owners& owners = CurrentOwners();
    return channel_ < 0 ? owners.music : owners.channels[static_cast<std::size_t>(channel_)];
}

void AudioSource::Update() {
    if (startAt_ && Time::realtimeSinceStartup() >= *startAt_) {
        // Play() goes through Stop(), which clears startAt_, so one wait starts the sound once.
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::ApplyVolume() const {
    if (generation_ != AudioDevice::Generation() || OwnerSlot() != this) {
        return;
    }
    IAudioDevice* device = AudioDevice::Ready();
    if (channel_ < 0) {
        device->SetMusicVolume(effectiveVolume());
    } else {
        device->SetChannelVolume(channel_, effectiveVolume());
    }
}

void AudioSource::ApplyVolumes() {
    const Owners& owners = CurrentOwners();
    for (const AudioSource* source : owners.channels) {
        if (source) {
            source->ApplyVolume();
        }
    }
    if (owners.music) {
        owners.music->ApplyVolume();
    }
}

}  // namespace engine
