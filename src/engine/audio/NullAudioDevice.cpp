/*
 * Simulates a sound device in memory: play and volume calls are recorded in a channel list or the
 * music track, and the queries read that record back. Decode() makes a token that carries just the
 * pitch, which PlayEffect() copies to the channel it picks. Close() drops channels and music, so
 * numbering starts at 0 again, while the decode count carries on.
 */
#include "NullAudioDevice.h"

#include <cassert>
#include <cstddef>

namespace engine {
namespace {

class SilentSound final : public DecodedSound {
public:
    explicit SilentSound(float played) : pitch(played) {}
    float pitch;
};

}  // namespace

bool NullAudioDevice::Open(std::string& /*error*/) {
    open_ = true;
    return true;
}

void NullAudioDevice::Close() {
    open_ = false;
    channels_.clear();
    music_ = {};
}

bool NullAudioDevice::Probe(std::string_view /*bytes*/, std::string& /*error*/) {
    return true;
}

std::shared_ptr<const DecodedSound> NullAudioDevice::Decode(std::string_view /*bytes*/, float pitch,
                                                            std::string& /*error*/) {
    ++decodeCount_;
    return std::make_shared<SilentSound>(pitch);
}

int NullAudioDevice::PlayEffect(const DecodedSound& sound, float volume, bool loop,
                                std::string& /*error*/) {
    assert(open_ && "NullAudioDevice::PlayEffect: the device is closed");
    std::size_t channel = 0;
    // With channels 0 and 1 playing and 2 stopped this gives 2; with all three playing it adds
    // channel 3.
    while (channel < channels_.size() && channels_[channel].playing) {
        ++channel;
    }
    if (channel == channels_.size()) {
        channels_.emplace_back();
    }
    // The cast is unchecked, so `sound` must come from this class's Decode(). Assigning the whole
    // entry leaves nothing of the channel's earlier sound.
    channels_[channel] = {.volume = volume,
                          .loop = loop,
                          .playing = true,
                          .pitch = static_cast<const SilentSound&>(sound).pitch};
    return static_cast<int>(channel);
}

void NullAudioDevice::StopChannel(int channel) {
    // Volume, loop and pitch stay readable until the channel is reused; a number that was never
    // handed out makes at() throw.
    channels_.at(static_cast<std::size_t>(channel)).playing = false;
}

bool NullAudioDevice::ChannelPlaying(int channel) const {
    return channels_.at(static_cast<std::size_t>(channel)).playing;
}

void NullAudioDevice::SetChannelVolume(int channel, float volume) {
    channels_.at(static_cast<std::size_t>(channel)).volume = volume;
}

bool NullAudioDevice::PlayMusic(std::shared_ptr<const std::string> bytes, float volume, bool loop,
                                std::string& /*error*/) {
    assert(open_ && "NullAudioDevice::PlayMusic: the device is closed");
    music_ = {.bytes = std::move(bytes), .volume = volume, .loop = loop, .playing = true};
    return true;
}

void NullAudioDevice::StopMusic() {
    // Lets go of the shared bytes as well, which EndMusic() keeps.
    music_ = {};
}

bool NullAudioDevice::MusicPlaying() const {
    return music_.playing;
}

void NullAudioDevice::SetMusicVolume(float volume) {
    music_.volume = volume;
}

}  // namespace engine
