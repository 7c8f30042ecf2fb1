#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "SoundClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"

// Plays the game's short sounds by name, each on an audio source of its own so that several
// play at once, and carries the music and effects switches and the music volume setters.
// Callers reach it through Instance.
class AudioController : public engine::Behaviour {
public:
    // Followed by the name and kNotFoundSuffix.
    static constexpr const char* kNotFoundPrefix = "Sound: ";
    static constexpr const char* kNotFoundSuffix = " not found!";
    // Followed by 1 or 0.
    static constexpr const char* kPlayingIndexLog = "audio return ";
    // Followed by the name of the entry kept in Vars::audioSource.
    static constexpr const char* kAudioSourceLog = "audioSource ";
    static constexpr const char* kButtonExitLog = "Played buttonExit sound from AudioController";
    static constexpr const char* kButtonLog = "Played button sound from AudioController";
    // Logged when a sound is asked for while no controller exists, followed by its name.
    static constexpr const char* kNoControllerLog = "Sound: no AudioController to play ";
    // Logged when a switch is pressed while no controller exists, followed by what it
    // switches ("music off").
    static constexpr const char* kNoSwitchLog = "Sound: no AudioController to switch ";
    // Of an entry whose pitch is no finite number above 0: its name, then the pitch.
    static constexpr const char* kBadPitchLog =
        "Sound: {} has pitch {}, which is not a number above 0; it plays at pitch 1";

    // The names the game's code plays, stops or tests.
    static constexpr const char* kButton = "button";
    static constexpr const char* kButtonExit = "buttonExit";
    static constexpr const char* kButtonGame = "buttonGame";
    static constexpr const char* kScreenLiftAnim = "screenLiftAnim";
    static constexpr const char* kGameStart = "gameStart";
    static constexpr const char* kSpotOutline = "spotOutline";
    static constexpr const char* kWin = "win";
    static constexpr const char* kLose = "lose";
    static constexpr const char* kMusicHome = "music_home";
    static constexpr const char* kMusicGame = "music_game";

    // The controller made last; empty once it is destroyed.
    static inline engine::Ref<AudioController> Instance;

    // Set before the component is created; later changes make no sources.
    std::vector<SoundClip> sounds;
    // Set before the component is created: entries without a clip load theirs from this
    // folder (LoadMissingClips) when it is created, so a copy destroyed before then reads no
    // file. Empty: no loading.
    std::string clipFolder;
    std::string sfxMixerGroup = std::string(engine::AudioMixer::kEffectsGroup);
    // The source of the first entry, once created.
    engine::Ref<engine::AudioSource> musicSource;

    // From the start, at full volume; a sound under way restarts. Looping is switched on
    // when vLoop is 1 and otherwise left as it was.
    void Play(std::string_view vName, int vLoop);
    void Stop(std::string_view vName);
    // 1 when the named sound exists and is playing, else 0.
    int GetCurrentPlayingIndex(std::string_view vName);
    // Records the named entry (or none) in Vars::audioSource; no sound changes.
    void Fade(std::string_view vName);
    // newVolume from 0 to 1, kept at music.volume.
    void ChangeMusicVolume(float newVolume);
    // val is a percentage: the music source and music.volume get val / 100.
    void SetMusicVolume(float val);
    // No effects-volume setting is kept yet: nothing happens.
    void SetSFXVolume(float val);
    void MusicOn();
    void MusicOff();
    void SfxOn();
    void SfxOff();
    // "buttonExit" or "button" on Instance, without looping.
    static void PlayButtonSound(bool exitButton);
    // The named sound on Instance, without looping; without a controller it is logged and
    // skipped. Reports whether a controller was there.
    static bool PlayOnInstance(const char* name);
    // Instance, or null with the warning `missing`.
    static AudioController* Reach(const std::string& missing);

protected:
    void Awake() override;

private:
    // The first entry of that name whose source still exists, or null with the warning.
    SoundClip* SourceEntry(std::string_view name);
    SoundClip* Find(std::string_view name);
    static void SendToggle(const char* type, bool disabled);
};
