/*
 * Looks up the pad in use at each request and sends it the preset's motor strengths through SDL,
 * holding no pad itself.
 */
#include "SdlGamepadHaptics.h"

#include <SDL.h>

#include <optional>

#include "engine/input/Input.h"

namespace engine {

SdlGamepadHaptics::Rumble SdlGamepadHaptics::RumbleOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::LightImpact:
            return {.low = 0x3000, .high = 0x6000, .milliseconds = 60};
    }
    // A preset without a case gets zero strengths, which in SDL also stop a rumble still running.
    return {.low = 0, .high = 0, .milliseconds = 0};
}

void SdlGamepadHaptics::Play(HapticPreset preset) {
    const std::optional<int> inUse = Input::state().gamepadInUse();
    if (!inUse) {
        return;
    }
    // Null when no opened pad has this id.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(*inUse);
    if (!pad) {
        return;
    }
    const Rumble rumble = RumbleOf(preset);
    // A pad without motors refuses; that is no fault of the game's.
    SDL_GameControllerRumble(pad, rumble.low, rumble.high, rumble.milliseconds);
}

}  // namespace engine
