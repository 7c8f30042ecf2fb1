#pragma once

#include <optional>
#include <string>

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
    // Made by the controller when it is created; empty before and once destroyed.
    engine::Ref<engine::AudioSource> source;
};
