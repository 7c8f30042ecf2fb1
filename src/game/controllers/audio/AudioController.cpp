/*
 * Gives each entry of the sound table an audio source of its own when the component awakes, then
 * plays and stops sounds by looking their entry up by name. Other code enters through the static
 * helpers, which fetch Instance and only warn when it is empty. The music and effects switches
 * touch no source here: they write the setting to Vars and send the stored flag to analytics.
 */
#include "AudioController.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "game/controllers/analytics/AnalyticsWrapper.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/TextForms.h"

namespace {

void Warn(std::string_view name) {
    engine::Services::Console().Warning(std::string(AudioController::kNotFoundPrefix) +
                                        std::string(name) + AudioController::kNotFoundSuffix);
}

}  // namespace

void AudioController::Awake() {
    Instance = this;
    // Has to come before the loop, where each source takes its entry's clip. An entry whose load
    // failed still gets a source, so its name is found later.
    LoadMissingClips(sounds, clipFolder);
    for (SoundClip& entry : sounds) {
        auto* source = gameObject().AddComponent<engine::AudioSource>();
        source->clip = entry.clip;
        source->outputAudioMixerGroup = sfxMixerGroup;
        source->SetVolume(entry.volume);
        // A refused pitch is not assigned, so the source keeps the one it was made with.
        if (engine::AudioSource::IsPlayablePitch(entry.pitch)) {
            source->pitch = entry.pitch;
        } else {
            engine::Services::Console().Warning(fmt::format(kBadPitchLog, entry.name, entry.pitch));
        }
        entry.source = source;
    }
    // The first entry doubles as the music source, so the order of the table matters.
    if (!sounds.empty()) {
        musicSource = sounds.front().source;
    }
}

// Searches in table order, so the first of two equal names wins. The result points into `sounds`
// and holds only until that vector changes.
SoundClip* AudioController::Find(std::string_view name) {
    for (SoundClip& entry : sounds) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

SoundClip* AudioController::SourceEntry(std::string_view name) {
    SoundClip* entry = Find(name);
    if (entry == nullptr || !entry->source) {
        Warn(name);
        return nullptr;
    }
    return entry;
}

void AudioController::Play(std::string_view vName, int vLoop) {
    SoundClip* entry = SourceEntry(vName);
    if (entry == nullptr) {
        return;
    }
    // The mixer reads volume and looping when a sound starts, so both are set first; what
    // is heard is a restart at full volume, looping when asked.
    entry->source->SetVolume(1.0f);
    // Looping is switched on here but not off: after Play(name, 1), a later Play(name, 0) still
    // loops.
    if (vLoop == 1) {
        entry->source->loop = true;
    }
    entry->source->Play();
}

void AudioController::Stop(std::string_view vName) {
    if (SoundClip* entry = SourceEntry(vName)) {
        entry->source->Stop();
    }
}

int AudioController::GetCurrentPlayingIndex(std::string_view vName) {
    // Uses Find, not SourceEntry, so an unknown name gives 0 without a warning.
    const SoundClip* entry = Find(vName);
    const int playing = entry != nullptr && entry->source && entry->source->isPlaying() ? 1 : 0;
    engine::Services::Console().Info(kPlayingIndexLog + std::to_string(playing));
    return playing;
}

void AudioController::Fade(std::string_view vName) {
    Vars::audioSource.reset();
    if (const SoundClip* entry = Find(vName)) {
        // A copy: later changes to the table's entry do not reach it.
        Vars::audioSource = std::make_shared<SoundClip>(*entry);
    }
}

void AudioController::ChangeMusicVolume(float newVolume) {
    Vars::SetMusicVolume(newVolume);
}

void AudioController::SetMusicVolume(float val) {
    // Without a music source the setting is not stored either. With one, 50 gives 0.5 to both.
    if (!musicSource) {
        return;
    }
    musicSource->SetVolume(val / 100.0f);
    engine::Services::Console().Info(kAudioSourceLog +
                                     (Vars::audioSource ? Vars::audioSource->name : std::string()));
    Vars::SetMusicVolume(val / 100.0f);
    engine::Services::Console().Info(fmt::format("{}", val));
}

void AudioController::SetSFXVolume(float /*val*/) {}

// The value sent is the disabled flag, so switching music on reports false.
void AudioController::SendToggle(const char* type, bool disabled) {
    AnalyticsWrapper::LogEvent(
        AnalyticsWrapper::kToggleSound,
        {{AnalyticsWrapper::kParamType, Skein::Box(std::string(type))},
         {AnalyticsWrapper::kParamValue, Skein::Box(Skein::TextForms::FormatBool(disabled))}});
}

void AudioController::MusicOn() {
    Vars::SetMusicDisabled(false);
    SendToggle("music", Vars::MusicDisabled());
}

void AudioController::MusicOff() {
    Vars::SetMusicDisabled(true);
    SendToggle("music", Vars::MusicDisabled());
}

void AudioController::SfxOn() {
    Vars::SetSfxDisabled(false);
    SendToggle("sfx", Vars::SfxDisabled());
}

void AudioController::SfxOff() {
    Vars::SetSfxDisabled(true);
    SendToggle("sfx", Vars::SfxDisabled());
}

AudioController* AudioController::Reach(const std::string& missing) {
    AudioController* controller = Instance.get();
    if (controller == nullptr) {
        // Callers do not check for a controller; without one the game goes on silently.
        engine::Services::Console().Warning(missing);
    }
    return controller;
}

bool AudioController::PlayOnInstance(const char* name) {
    AudioController* controller = Reach(kNoControllerLog + std::string(name));
    if (controller == nullptr) {
        return false;
    }
    controller->Play(name, 0);
    // True even when Play found no such sound and only warned.
    return true;
}

void AudioController::PlayButtonSound(bool exitButton) {
    if (PlayOnInstance(exitButton ? kButtonExit : kButton)) {
        engine::Services::Console().Info(exitButton ? kButtonExitLog : kButtonLog);
    }
}
