#pragma once

// The player's haptics switch, kept at controls.haptics_disabled. Each call writes the flag,
// also when it does not change.
class HapticsController {
public:
    static void DisableHaptics();
    static void EnableHaptics();
};
