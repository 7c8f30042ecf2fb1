#pragma once

#include <memory>
#include <string>

#include "engine/audio/IAudioDevice.h"

struct _Mix_Music;

namespace engine {

// The sound device on SDL2_mixer: 44.1 kHz stereo, 32 mixing channels to start with (more
// are made when they run out), the music track streamed from the clip's encoded bytes.
// Opening starts SDL's audio subsystem and closing stops it; the destructor closes a device
// still open.
class SdlMixerAudioDevice final : public IAudioDevice {
public:
    SdlMixerAudioDevice() = default;
    ~SdlMixerAudioDevice() override;
    SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
    SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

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

private:
    bool open_ = false;
    _Mix_Music* music_ = nullptr;
    std::shared_ptr<const std::string> musicBytes_;
};

}  // namespace engine
