#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AudioClip.h"
#include "AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {

// The sound manager's tracks. Each gathers the sounds routed to its mixer group, whoever
// made their sources.
enum class SoundTrack { Music, Sfx };

// How SoundManager::PlaySound plays a clip.
struct SoundPlayOptions {
    SoundTrack track = SoundTrack::Sfx;
    // The group the source outputs to; empty for the track's own group.
    std::string mixerGroup = {};
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    // Kept across scene loads; otherwise the sound goes with the scene that played it.
    bool persistent = false;
    // Every other sound the manager plays on the track is stopped and released first.
    bool soloSingleTrack = false;
};

// The game's one sound manager, made on first use and kept across scene loads. It plays
// clips on its two tracks, each sound on a source of its own that it releases once the sound
// has ended (a source is never reused while it plays), and gives each track a volume, a mute
// and a fade in game time. A track's gain (its volume, 0 while muted) multiplies into every
// source routed to the track's group, on top of the group's own level. The music track
// streams: a sound played on it replaces the one it played. Main thread only.
class SoundManager final : public Behaviour {
public:
    static SoundManager& Instance();
    static std::string_view GroupOf(SoundTrack track);
    // The gain of the track whose group is `group`; 1 for any other group, and while there
    // is no manager.
    static float TrackGain(std::string_view group);

    float TrackVolume(SoundTrack track) const;
    // Clamped to 0..1; ends a fade of the track under way.
    void SetTrackVolume(SoundTrack track, float volume);
    // From `from` to `to` over `duration` seconds of game time, a step at each frame's
    // update; a duration of 0 or less sets `to` at once.
    void FadeTrack(SoundTrack track, float from, float to, float duration);
    // A muted track is silent and keeps its volume for when it is unmuted.
    void MuteTrack(SoundTrack track);
    void UnmuteTrack(SoundTrack track);
    bool IsMuted(SoundTrack track) const;
    // Stops every sound the manager plays on the track and releases its source.
    void FreeTrack(SoundTrack track);
    // The source that plays `clip`; it stays valid until the sound ends, is freed or goes
    // with its scene.
    AudioSource* PlaySound(const AudioClip& clip, const SoundPlayOptions& options);

protected:
    void Update() override;

private:
    struct Fade {
        float from = 0;
        float to = 0;
        float duration = 0;
        float elapsed = 0;
    };
    struct Track {
        float volume = 1.0f;
        bool muted = false;
        std::optional<Fade> fade;
    };
    struct Played {
        Ref<AudioSource> source;
        SoundTrack track;
    };

    Track& StateOf(SoundTrack track) { return tracks_[static_cast<std::size_t>(track)]; }
    const Track& StateOf(SoundTrack track) const {
        return tracks_[static_cast<std::size_t>(track)];
    }
    // Releases the played sounds for which `done` holds, and those already gone.
    template <class Done>
    void Release(Done done);

    static inline Ref<SoundManager> instance_;
    std::array<Track, 2> tracks_;
    std::vector<Played> sounds_;
};

}  // namespace engine
