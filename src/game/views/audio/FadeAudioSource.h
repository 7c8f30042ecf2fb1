#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

// A fade of one audio source's volume, as a routine for a behaviour to start.
class FadeAudioSource {
public:
    // From the source's volume to `targetVolume` over `duration` seconds of frame time: a
    // step at once and one every frame after, the last landing on `targetVolume` exactly. A
    // duration of 0 or less changes nothing; the routine ends when the source goes.
    static engine::Coroutine StartFade(engine::Ref<engine::AudioSource> audioSource, float duration,
                                       float targetVolume);
};
