#pragma once

#include <optional>
#include <string>

#include "AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays a clip, either as an effect on a mixing channel of its own (several sources play at
// once) or, when `streamed`, on the one music track, decoded while it plays (starting a
// streamed source replaces whatever the track played). It stops when its object is
// deactivated or destroyed. While the engine runs silently nothing plays and isPlaying() is
// false. Main thread only.
class AudioSource final : public Behaviour {
public:
    std::optional<AudioClip> clip;
    // The mixer group whose volume scales this source's; empty for none.
    std::string outputAudioMixerGroup;
    // Read when playing starts: a device cannot switch looping of a sound under way.
    bool loop = false;
    // Read when playing starts.
    bool streamed = false;
    // Read when playing starts: an effect is resampled to play this many times as fast (2: an
    // octave higher, half as long); the music track plays at 1. A pitch that IsPlayablePitch
    // refuses plays at 1; others are held within kMinPitch..kMaxPitch, which keeps a resampled
    // sound within eight times its length.
    float pitch = 1.0f;
    static constexpr float kMinPitch = 0.125f;
    static constexpr float kMaxPitch = 8.0f;
    // A finite number above 0.
    static bool IsPlayablePitch(float pitch);

    ~AudioSource() override;

    float volume() const { return volume_; }
    // Clamped to 0..1; a sound under way changes at once.
    void SetVolume(float volume);
    // This source's volume times its group's level and its group's track gain on the sound
    // manager.
    float effectiveVolume() const;

    // From the start of the clip; a sound under way restarts. Without a clip nothing plays.
    void Play();
    // Plays once `seconds` of real time have passed, at this source's next Update from
    // then; Play() and Stop() cancel the wait. isPlaying() is false while it waits.
    void PlayDelayed(float seconds);
    void Stop();
    bool isPlaying() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    friend class AudioMixer;
    friend class SoundManager;
    // Gives every sound under way its current effective volume (after a group changed).
    static void ApplyVolumes();
    void ApplyVolume() const;
    void StartStreamed(IAudioDevice& device);
    void StartEffect(IAudioDevice& device);
    // Where the owner of this source's channel (or of the music track) is noted; this
    // source's sound is still under way only while that is this source. In generation_ only.
    AudioSource*& OwnerSlot() const;

    float volume_ = 1.0f;
    std::optional<double> startAt_;
    // The mixing channel, or -1 for the music track; valid in generation_ only.
    int channel_ = -1;
    int generation_ = -1;
};

}  // namespace engine
