/*
 * Enters each receiver constructed this way in the list Haptics checks.
 */
#include "HapticReceiver.h"

#include "Haptics.h"

namespace engine {

HapticReceiver::HapticReceiver() {
    Haptics::receivers_.emplace_back(this);
}

}  // namespace engine
