#pragma once

#include <cstdint>

#include "engine/haptics/IHaptics.h"

namespace engine {

// Plays the game's vibrations as the rumble of the gamepad in use (InputState::gamepadInUse;
// pads are opened as they connect, by the window's events). No
// pad, or a pad that cannot rumble, plays nothing and logs nothing.
class SdlGamepadHaptics final : public IHaptics {
public:
    // The strengths of the pad's low- and high-frequency motors (0 to 0xFFFF) and how long
    // they run.
    struct Rumble {
        std::uint16_t low;
        std::uint16_t high;
        std::uint32_t milliseconds;
    };
    static Rumble RumbleOf(HapticPreset preset);

    void Play(HapticPreset preset) override;
};

}  // namespace engine
