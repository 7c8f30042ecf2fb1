/*
 * Plays each clip on a new object with its own AudioSource and keeps a list of these sounds with
 * their tracks. PlaySound() adds to the list, Update() steps the fades and then releases the
 * sounds that have ended, and FreeTrack() releases a track's sounds early. Volume, mute and fade
 * changes all lead to AudioSource::ApplyVolumes(), which reads the new gain back through
 * TrackGain().
 */
#include "SoundManager.h"

#include <algorithm>

#include "AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

SoundManager& SoundManager::Instance() {
    if (SoundManager* manager = instance_.get()) {
        return *manager;
    }
    GameObject* object = GameObject::Create("SoundManager");
    World::Instance().DontDestroyOnLoad(object);
    SoundManager* manager = object->AddComponent<SoundManager>();
    instance_ = manager;
    return *manager;
}

std::string_view SoundManager::GroupOf(SoundTrack track) {
    return track == SoundTrack::Music ? AudioMixer::kMusicGroup : AudioMixer::kEffectsGroup;
}

float SoundManager::TrackGain(std::string_view group) {
    const SoundManager* manager = instance_.get();
    // Looks without creating, so that working out a source's volume doesn't bring a manager into
    // being.
    if (!manager) {
        return 1.0f;
    }
    for (const SoundTrack track : {SoundTrack::Music, SoundTrack::Sfx}) {
        if (GroupOf(track) == group) {
            const Track& state = manager->StateOf(track);
            return state.muted ? 0.0f : state.volume;
        }
    }
    return 1.0f;
}

float SoundManager::TrackVolume(SoundTrack track) const {
    return StateOf(track).volume;
}

void SoundManager::SetTrackVolume(SoundTrack track, float volume) {
    Track& state = StateOf(track);
    // A fade left in place would overwrite this volume at the next Update().
    state.fade.reset();
    state.volume = std::clamp(volume, 0.0f, 1.0f);
    AudioSource::ApplyVolumes();
}

void SoundManager::FadeTrack(SoundTrack track, float from, float to, float duration) {
    if (duration <= 0) {
        SetTrackVolume(track, to);
        return;
    }
    // Comes before the fade is stored, because SetTrackVolume() drops whatever fade the track has.
    SetTrackVolume(track, from);
    StateOf(track).fade = Fade{.from = from, .to = to, .duration = duration, .elapsed = 0};
}

void SoundManager::MuteTrack(SoundTrack track) {
    StateOf(track).muted = true;
    AudioSource::ApplyVolumes();
}

void SoundManager::UnmuteTrack(SoundTrack track) {
    StateOf(track).muted = false;
    AudioSource::ApplyVolumes();
}

bool SoundManager::IsMuted(SoundTrack track) const {
    return StateOf(track).muted;
}

template <class Done>
void SoundManager::Release(Done done) {
    std::erase_if(sounds_, [&done](const Played& played) {
        AudioSource* source = played.source.get();
        // Tested before `done` is called, since a condition may dereference the source, as the one
        // in Update() does.
        if (!source) {
            return true;
        }
        if (!done(played)) {
            return false;
        }
        source->Stop();
        World::Instance().Destroy(&source->gameObject());
        return true;
    });
}

void SoundManager::FreeTrack(SoundTrack track) {
    // Goes by the track the sound was played on, not by its mixer group: an Sfx sound sent to
    // another group is freed too, although the Sfx gain doesn't reach it.
    Release([track](const Played& played) { return played.track == track; });
}

AudioSource* SoundManager::PlaySound(const AudioClip& clip, const SoundPlayOptions& options) {
    if (options.soloSingleTrack) {
        FreeTrack(options.track);
    }
    GameObject* object = GameObject::Create("Sound " + clip.name());
    if (options.persistent) {
        object->transform().SetParent(&transform(), false);
    }
    auto* source = object->AddComponent<AudioSource>();
    source->clip = clip;
    source->outputAudioMixerGroup =
        options.mixerGroup.empty() ? std::string(GroupOf(options.track)) : options.mixerGroup;
    source->loop = options.loop;
    source->pitch = options.pitch;
    source->streamed = options.track == SoundTrack::Music;
    source->SetVolume(options.volume);
    // Comes after the settings because loop, pitch, streamed and the volume are read as the sound
    // starts. If nothing starts, the source is still returned and the next Update() releases it.
    source->Play();
    sounds_.push_back({source, options.track});
    return source;
}

void SoundManager::Update() {
    for (const SoundTrack track : {SoundTrack::Music, SoundTrack::Sfx}) {
        Track& state = StateOf(track);
        if (!state.fade) {
            continue;
        }
        Fade& fade = *state.fade;
        fade.elapsed += Time::deltaTime();
        // In a fade from 1 to 0 over 2 seconds, 0.5 seconds elapsed give a progress of 0.25 and a
        // volume of 0.75.
        const float progress = fade.elapsed / fade.duration;
        // The last step lands on the target exactly.
        state.volume = std::clamp(
            progress >= 1.0f ? fade.to : fade.from + progress * (fade.to - fade.from), 0.0f, 1.0f);
        if (progress >= 1.0f) {
            state.fade.reset();
        }
        AudioSource::ApplyVolumes();
    }
    // A source waiting in PlayDelayed() isn't playing either, so it is released here as well.
    Release([](const Played& played) { return !played.source->isPlaying(); });
}

}  // namespace engine
