#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

// One entry of the sound table of an AudioController, set up in the scene.
struct SoundClip {
    // Compared exactly: case-sensitive, no trimming.
    std::string name;
    std::optional<engine::AudioClip> clip;
    // Given to the source when it is made; Play sets full volume.
    float volume = 1.0f;
    // Given to the source when it is made: the clip is resampled to play this many times as
    // fast. Anything but a finite number above 0 plays at 1, with a warning.
    float pitch = 1.0f;
    // Made by the controller when it is created; empty before and once destroyed.
    engine::Ref<engine::AudioSource> source;
    // For an entry set up without a clip: the sound file its table loads it from, below the
    // table's folder and without extension; empty for `name`.
    std::string file = {};
};

// Loads the clip of every entry that has none from "<folder><file or name>" (an empty folder
// loads nothing). A sound that cannot be loaded is logged and its entry stays silent.
void LoadMissingClips(std::vector<SoundClip>& sounds, const std::string& folder);
