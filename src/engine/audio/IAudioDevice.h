#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "DecodedSound.h"

namespace engine {

// What the engine's audio needs of a sound device: effects, each on a channel of its own, and
// one streamed music track. Volumes are 0..1 and already the product of a source's volume and
// its mixer group's. Calls other than Open() are made only while the device is open. Main
// thread only.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    // False with `error` saying why when there is no device to open (no sound card, no audio
    // server).
    virtual bool Open(std::string& error) = 0;
    // Stops every sound and closes the device. Sounds it decoded may be released afterwards.
    virtual void Close() = 0;

    // Whether `bytes` are a sound file the device plays, reading no more than needed to tell
    // (a header, not a whole piece of music); false with `error` giving the decoder's reason.
    virtual bool Probe(std::string_view bytes, std::string& error) = 0;
    // The whole sound, decoded for `PlayEffect` and resampled so that it plays `pitch` times
    // as fast (2: an octave higher and half as long); null with `error`. `pitch` is a finite
    // number above 0.
    virtual std::shared_ptr<const DecodedSound> Decode(std::string_view bytes, float pitch,
                                                       std::string& error) = 0;

    // Plays a sound this device decoded on a channel that plays nothing (a new one when every
    // channel is busy, so no sound is dropped), for ever when `loop`. The volume applies from
    // the first sample. Gives the channel, or -1 with `error`.
    virtual int PlayEffect(const DecodedSound& sound, float volume, bool loop,
                           std::string& error) = 0;
    virtual void StopChannel(int channel) = 0;
    // False once the channel's sound has ended or was stopped.
    virtual bool ChannelPlaying(int channel) const = 0;
    virtual void SetChannelVolume(int channel, float volume) = 0;

    // Streams the encoded file `bytes` on the music track, replacing what it played; the device
    // keeps `bytes` while it streams from them. False with `error` when it cannot be played.
    virtual bool PlayMusic(std::shared_ptr<const std::string> bytes, float volume, bool loop,
                           std::string& error) = 0;
    // Stops the track and lets go of its bytes.
    virtual void StopMusic() = 0;
    virtual bool MusicPlaying() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace engine
