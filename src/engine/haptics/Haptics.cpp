#include "Haptics.h"

namespace engine {

std::unique_ptr<IHaptics>& Haptics::Installed() {
    static std::unique_ptr<IHaptics> installed;
    return installed;
}

void Haptics::Install(std::unique_ptr<IHaptics> haptics) {
    Installed() = std::move(haptics);
}

void Haptics::Play(HapticPreset preset) {
    if (const auto& installed = Installed()) {
        installed->Play(preset);
    }
}

}  // namespace engine
