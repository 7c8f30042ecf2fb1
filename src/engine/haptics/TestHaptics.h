#pragma once

#include <vector>

#include "IHaptics.h"

namespace engine {

// Keeps the presets played, in order, for tests.
class TestHaptics final : public IHaptics {
public:
    void Play(HapticPreset preset) override { played.push_back(preset); }

    std::vector<HapticPreset> played;
};

}  // namespace engine
