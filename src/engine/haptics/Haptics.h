#pragma once

#include <memory>
#include <vector>

#include "IHaptics.h"
#include "engine/core/Object.h"

namespace engine {

class HapticReceiver;

// The game's one way to vibrate, class-wide: game code plays a preset and whatever is
// installed plays it, unless a HapticReceiver has haptics switched off. With nothing
// installed (no device that vibrates) a preset plays nothing. Main thread only.
class Haptics {
public:
    // Replaces what was installed; null uninstalls (tests end with it).
    static void Install(std::unique_ptr<IHaptics> haptics);
    static void Play(HapticPreset preset);

private:
    friend class HapticReceiver;
    // Whether no receiver has haptics switched off.
    static bool Allowed();
    static std::unique_ptr<IHaptics>& Installed();
    // Every receiver made; the destroyed ones are dropped as they are met.
    static inline std::vector<Ref<HapticReceiver>> receivers_;
};

}  // namespace engine
