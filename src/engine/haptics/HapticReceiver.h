#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// The switch of the game's vibrations: while a receiver that exists has it off, Haptics
// plays nothing.
class HapticReceiver final : public Behaviour {
public:
    HapticReceiver();

    bool hapticsEnabled = true;
};

}  // namespace engine
