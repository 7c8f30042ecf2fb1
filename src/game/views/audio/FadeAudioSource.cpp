/*
 * Ramps a volume linearly in a coroutine that does one step per resume.
 */
#include "FadeAudioSource.h"

#include <algorithm>

#include "engine/core/Time.h"

engine::Coroutine FadeAudioSource::StartFade(engine::Ref<engine::AudioSource> audioSource,
                                             float duration, float targetVolume) {
    if (!audioSource) {
        co_return;
    }
    // Read once: each step is computed from this value, so volume changes made elsewhere during
    // the fade are overwritten.
    const float start = audioSource->volume();
    float t = 0;
    while (t < duration) {
        t += engine::Time::deltaTime();
        // Fetched again at each step, as the source may go between frames.
        engine::AudioSource* source = audioSource.get();
        if (source == nullptr) {
            co_return;
        }
        const float progress = std::clamp(t / duration, 0.0f, 1.0f);
        // Fading from 1 to 0 over 2 seconds, 0.5 seconds in gives a progress of 0.25 and a volume
        // of 0.75.
        source->SetVolume(progress >= 1.0f ? targetVolume
                                           : start + progress * (targetVolume - start));
        co_yield nullptr;
    }
}
