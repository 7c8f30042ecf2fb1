#include "AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AudioDevice.h"
#include "AudioMixer.h"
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
    if (owners.generation != AudioDevice::Generation()) {
        owners = Owners{};
        owners.generation = AudioDevice::Generation();
    }
    return owners;
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// A channel that plays nothing; when every channel is busy, more are made rather than a
// sound dropped.
int FreeChannel() {
    const int count = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < count; ++channel) {
        if (!Mix_Playing(channel)) {
            return channel;
        }
    }
    Mix_AllocateChannels(count * 2);
    return count;
}

}  // namespace

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

float AudioSource::effectiveVolume() const {
    return volume_ * AudioMixer::Volume(outputAudioMixerGroup);
}

void AudioSource::Play() {
    startAt_.reset();
    Stop();
    if (!clip || !AudioDevice::Ready()) {
        return;
    }
    if (streamed) {
        StartStreamed();
    } else {
        StartEffect();
    }
}

void AudioSource::StartStreamed() {
    const std::shared_ptr<const std::string>& bytes = clip->data_->bytes;
    Mix_Music* music =
        Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!music) {
        Services::Console().Error("Audio: cannot stream \"" + clip->name() +
                                  "\": " + Mix_GetError());
        return;
    }
    AudioDevice::ReplaceMusic(music, bytes);
    Mix_VolumeMusic(MixerVolume(effectiveVolume()));
    // -1 loops for ever; 1 plays the piece once.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        Services::Console().Error("Audio: cannot play \"" + clip->name() + "\": " + Mix_GetError());
        AudioDevice::ReplaceMusic(nullptr, nullptr);
        return;
    }
    CurrentOwners().music = this;
    channel_ = -1;
    generation_ = AudioDevice::Generation();
}

void AudioSource::StartEffect() {
    Mix_Chunk* chunk = clip->Chunk();
    if (!chunk) {
        return;
    }
    const int channel = FreeChannel();
    // The volume goes first so that no sample is mixed at an earlier sound's volume.
    Mix_Volume(channel, MixerVolume(effectiveVolume()));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Services::Console().Error("Audio: cannot play \"" + clip->name() + "\": " + Mix_GetError());
        return;
    }
    Owners& owners = CurrentOwners();
    owners.channels.resize(static_cast<std::size_t>(Mix_AllocateChannels(-1)), nullptr);
    owners.channels[static_cast<std::size_t>(channel)] = this;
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
    if (generation_ != AudioDevice::Generation()) {
        return;
    }
    Owners& owners = CurrentOwners();
    if (channel_ < 0) {
        if (owners.music == this) {
            AudioDevice::ReplaceMusic(nullptr, nullptr);
            owners.music = nullptr;
        }
    } else if (owners.channels[static_cast<std::size_t>(channel_)] == this) {
        Mix_HaltChannel(channel_);
        owners.channels[static_cast<std::size_t>(channel_)] = nullptr;
    }
    generation_ = -1;
}

bool AudioSource::isPlaying() const {
    if (generation_ != AudioDevice::Generation()) {
        return false;
    }
    const Owners& owners = CurrentOwners();
    if (channel_ < 0) {
        return owners.music == this && Mix_PlayingMusic() != 0;
    }
    return owners.channels[static_cast<std::size_t>(channel_)] == this &&
           Mix_Playing(channel_) != 0;
}

void AudioSource::Update() {
    if (startAt_ && Time::realtimeSinceStartup() >= *startAt_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::ApplyVolume() const {
    if (generation_ != AudioDevice::Generation()) {
        return;
    }
    const Owners& owners = CurrentOwners();
    if (channel_ < 0) {
        if (owners.music == this) {
            Mix_VolumeMusic(MixerVolume(effectiveVolume()));
        }
    } else if (owners.channels[static_cast<std::size_t>(channel_)] == this) {
        Mix_Volume(channel_, MixerVolume(effectiveVolume()));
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
