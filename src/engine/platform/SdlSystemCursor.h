#pragma once

#include "engine/services/SystemCursor.h"

namespace engine {

// The system cursor over the game's window, through SDL.
class SdlSystemCursor final : public ISystemCursor {
public:
    void Show(bool visible) override;
};

}  // namespace engine
