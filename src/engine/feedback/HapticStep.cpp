/*
 * Hands its preset to Haptics, which decides whether anything plays.
 */
#include "HapticStep.h"

#include "engine/haptics/Haptics.h"

namespace engine {

void HapticStep::Begin() {
    Haptics::Play(preset_);
}

}  // namespace engine
