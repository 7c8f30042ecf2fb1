#pragma once

#include <memory>

#include "IHaptics.h"

namespace engine {

// The game's one way to vibrate, class-wide: game code plays a preset and whatever is
// installed plays it. With nothing installed (no device that vibrates) a preset plays
// nothing. Main thread only.
class Haptics {
public:
    // Replaces what was installed; null uninstalls (tests end with it).
    static void Install(std::unique_ptr<IHaptics> haptics);
    static void Play(HapticPreset preset);

private:
    static std::unique_ptr<IHaptics>& Installed();
};

}  // namespace engine
