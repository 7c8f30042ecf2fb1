#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/controllers/audio/SoundClip.h"

// Plays the playlist that music.id names on the sound manager's music track, and fades it
// out when the playlist changes or music is switched off. Entries of `sounds` with the same
// name form one playlist, in table order: a playlist of one clip loops, a longer one plays
// its clips in turn. Lives on the kept object, so its music goes on across scenes.
class MusicView : public engine::Behaviour {
public:
    // Set before the component is created; only the entries' names and clips are used.
    std::vector<SoundClip> sounds;
    // Set before the component is created: entries without a clip load theirs from this
    // folder when it is created (LoadMissingClips). Empty: no loading.
    std::string clipFolder;
    // Seconds of game time a playlist takes to fade out.
    float fadeTime = 3.0f;

    // A fade-out is under way.
    bool startingNewMusic = false;
    // The playlist playing; none while a change runs or when nothing could be played.
    std::optional<std::string> currentId = std::string();
    // The entry of the playlist to play next.
    int currentSoundIndex = 0;
    engine::Ref<engine::AudioSource> musicSource;

    // Fades out what plays, then plays the next entry of the playlist music.id names at the
    // end of the fade (which may be another than `id`, when music.id changed meanwhile),
    // unless music is off. Ends at once while another change fades.
    engine::Coroutine ChangeMusicAfterFade(std::string id);
    // Plays one clip on the music track, at music.volume (the track's), alone on the track
    // and kept across scene loads.
    void PlayMusicImmediately(const SoundClip& sound, bool loop);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void StartChange(const std::string& id);
    void OnMusicId(std::string id);
    void OnMusicDisabled(bool previous, bool disabled);
    void OnMusicVolume(float volume);
};
