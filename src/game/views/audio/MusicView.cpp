#include "MusicView.h"

#include "engine/audio/SoundManager.h"
#include "game/model/MusicDataPaths.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

using engine::SoundManager;
using engine::SoundTrack;

void MusicView::Awake() {
    LoadMissingClips(sounds, clipFolder);
}

void MusicView::Start() {
    Skein::DataStore& store = Skein::DataStore::Instance();
    store.AddListener(MusicDataPaths::MUSIC_ID,
                      Skein::Callback<std::string>::Of<&MusicView::OnMusicId>(this), false);
    // Music starts at once, on the current music.id; afterwards it reacts only when the
    // flag changes, so a switch pressed again while already on cuts nothing.
    store.AddListener(MusicDataPaths::MUSIC_DISABLED,
                      Skein::Callback<bool, bool>::Of<&MusicView::OnMusicDisabled>(this), false);
    StartChange(Vars::MusicID());
    store.AddListener(MusicDataPaths::MUSIC_VOLUME,
                      Skein::Callback<float>::Of<&MusicView::OnMusicVolume>(this), true);
}

void MusicView::Update() {
    if (!musicSource || !musicSource->isPlaying()) {
        StartChange(Vars::MusicID());
    }
}

void MusicView::OnDisable() {
    // The fade's routine stops with the object; a later enable must be able to change again.
    startingNewMusic = false;
}

void MusicView::OnMusicId(std::string id) {
    if (id != currentId) {
        currentSoundIndex = 0;
        StartChange(id);
    }
}

void MusicView::OnMusicDisabled(bool previous, bool disabled) {
    if (previous != disabled) {
        StartChange(Vars::MusicID());
    }
}

void MusicView::OnMusicVolume(float volume) {
    if (!startingNewMusic) {
        SoundManager::Instance().SetTrackVolume(SoundTrack::Music, volume);
    }
}

void MusicView::StartChange(const std::string& id) {
    // What the routine's first step would do, without making a routine every frame of a fade.
    if (!startingNewMusic) {
        StartCoroutine(ChangeMusicAfterFade(id));
    }
}

engine::Coroutine MusicView::ChangeMusicAfterFade(std::string id) {
    if (startingNewMusic) {
        co_return;
    }
    currentId.reset();
    const engine::Ref<engine::AudioSource> playing = std::exchange(musicSource, {});
    if (playing && playing->isPlaying()) {
        startingNewMusic = true;
        SoundManager& manager = SoundManager::Instance();
        manager.FadeTrack(SoundTrack::Music, manager.TrackVolume(SoundTrack::Music), 0.0f,
                          fadeTime);
        co_yield engine::WaitForSeconds{fadeTime};
        startingNewMusic = false;
        SoundManager::Instance().FreeTrack(SoundTrack::Music);
        // A change of playlist asked for during the fade is not lost.
        id = Vars::MusicID();
    }
    if (Vars::MusicDisabled()) {
        co_return;
    }
    std::vector<const SoundClip*> playlist;
    for (const SoundClip& entry : sounds) {
        if (entry.name == id) {
            playlist.push_back(&entry);
        }
    }
    if (playlist.empty()) {
        co_return;
    }
    const int count = static_cast<int>(playlist.size());
    const SoundClip& entry = *playlist[static_cast<std::size_t>(currentSoundIndex % count)];
    currentSoundIndex = (currentSoundIndex + 1) % count;
    currentId = id;
    PlayMusicImmediately(entry, count == 1);
}

void MusicView::PlayMusicImmediately(const SoundClip& sound, bool loop) {
    SoundManager& manager = SoundManager::Instance();
    manager.SetTrackVolume(SoundTrack::Music, Vars::MusicVolume());
    if (!sound.clip) {
        musicSource = {};
        return;
    }
    // The track alone carries music.volume, which the volume listener keeps up to date: a
    // clip playing at that volume as well would be heard at its square, quieter than the
    // clip before it, which heard only the track's.
    musicSource = manager.PlaySound(*sound.clip, {.track = SoundTrack::Music,
                                                  .loop = loop,
                                                  .volume = 1.0f,
                                                  .pitch = 1.0f,
                                                  .persistent = true,
                                                  .soloSingleTrack = true});
}
