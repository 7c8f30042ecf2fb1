#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The mixer's named groups, class-wide. A source routed to a group plays at its own volume
// times the group's; a group that was never set has volume 1. Main thread only.
class AudioMixer {
public:
    static constexpr std::string_view kMusicGroup = "music";
    static constexpr std::string_view kEffectsGroup = "effects";
    // A level at or below this is silence.
    static constexpr float kSilentDecibels = -80.0f;

    static float Volume(std::string_view group);
    // Clamped to 0..1; sounds of the group that are playing change at once.
    static void SetVolume(std::string_view group, float volume);
    // The level in decibels: 0 is full volume, kSilentDecibels or below is silence.
    static void SetVolumeDecibels(std::string_view group, float decibels);

    // Every group back to volume 1. For tests.
    static void Reset();

private:
    static std::map<std::string, float, std::less<>>& Groups();
};

}  // namespace engine
