#pragma once

#include <memory>
#include <string>
#include <vector>

#include "IAudioDevice.h"

namespace engine {

// A device that plays nothing and accepts every sound: the engine's audio runs on it without
// a sound card, and tests read what it was asked. No time passes on it, so a sound plays
// until it is stopped or its channel is closed.
class NullAudioDevice final : public IAudioDevice {
public:
    struct Channel {
        float volume = 0;
        bool loop = false;
        bool playing = false;
        // The pitch its sound was decoded at.
        float pitch = 1;
    };
    struct MusicTrack {
        std::shared_ptr<const std::string> bytes;
        float volume = 0;
        bool loop = false;
        bool playing = false;
    };

    bool Open(std::string& error) override;
    void Close() override;

    bool Probe(std::string_view bytes, std::string& error) override;
    std::shared_ptr<const DecodedSound> Decode(std::string_view bytes, float pitch,
                                               std::string& error) override;

    int PlayEffect(const DecodedSound& sound, float volume, bool loop, std::string& error) override;
    void StopChannel(int channel) override;
    bool ChannelPlaying(int channel) const override;
    void SetChannelVolume(int channel, float volume) override;

    bool PlayMusic(std::shared_ptr<const std::string> bytes, float volume, bool loop,
                   std::string& error) override;
    void StopMusic() override;
    bool MusicPlaying() const override;
    void SetMusicVolume(float volume) override;

    bool IsOpen() const { return open_; }
    // The piece on the music track ends as if it had played to its end.
    void EndMusic() { music_.playing = false; }
    // Every channel handed out since the device opened, by number.
    const std::vector<Channel>& Channels() const { return channels_; }
    const MusicTrack& Music() const { return music_; }
    // How many sounds were decoded since the device was made.
    int DecodeCount() const { return decodeCount_; }

private:
    bool open_ = false;
    std::vector<Channel> channels_;
    MusicTrack music_;
    int decodeCount_ = 0;
};

}  // namespace engine
