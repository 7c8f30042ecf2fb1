/*
 * Forwards a preset to the installed player once the receivers allow it.
 */
#include "Haptics.h"

#include <algorithm>

#include "HapticReceiver.h"

namespace engine {

std::unique_ptr<IHaptics>& Haptics::Installed() {
    static std::unique_ptr<IHaptics> installed;
    return installed;
}

void Haptics::Install(std::unique_ptr<IHaptics> haptics) {
    Installed() = std::move(haptics);
}

bool Haptics::Allowed() {
    // Destroyed receivers go first because the check below dereferences every entry. An empty list
    // allows haptics, as all_of is true for no elements.
    std::erase_if(receivers_, [](const Ref<HapticReceiver>& receiver) { return !receiver; });
    return std::all_of(
        receivers_.begin(), receivers_.end(),
        [](const Ref<HapticReceiver>& receiver) { return receiver->hapticsEnabled; });
}

void Haptics::Play(HapticPreset preset) {
    const auto& installed = Installed();
    if (installed && Allowed()) {
        installed->Play(preset);
    }
}

}  // namespace engine
