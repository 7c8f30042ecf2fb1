#pragma once

namespace engine {

// The vibrations the game asks for.
enum class HapticPreset {
    LightImpact,  // a short, light tap: a colour picked on the wheel
};

// What plays a vibration on the player's device (a gamepad's rumble, say).
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Play(HapticPreset preset) = 0;
};

}  // namespace engine
