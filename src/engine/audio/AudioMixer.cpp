/*
 * Keeps the group volumes in one map and has AudioSource reapply the volumes of the sounds under
 * way after each change, so that the stored levels and what is heard stay in step.
 */
#include "AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "AudioSource.h"

namespace engine {

std::map<std::string, float, std::less<>>& AudioMixer::Groups() {
    static std::map<std::string, float, std::less<>> groups;
    return groups;
}

float AudioMixer::Volume(std::string_view group) {
    const auto found = Groups().find(group);
    return found == Groups().end() ? 1.0f : found->second;
}

void AudioMixer::SetVolume(std::string_view group, float volume) {
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    const auto found = Groups().find(group);
    if (found == Groups().end()) {
        Groups().emplace(std::string(group), clamped);
    } else {
        found->second = clamped;
    }
    AudioSource::ApplyVolumes();
}

void AudioMixer::SetVolumeDecibels(std::string_view group, float decibels) {
    // -20 dB becomes 10^-1 = 0.1; +6 dB becomes about 2, which SetVolume() clamps to 1.
    SetVolume(group, decibels <= kSilentDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f));
}

void AudioMixer::Reset() {
    Groups().clear();
    AudioSource::ApplyVolumes();
}

}  // namespace engine
