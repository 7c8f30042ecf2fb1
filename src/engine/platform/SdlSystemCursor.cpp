/*
 * Shows or hides the mouse cursor through SDL's global switch.
 */
#include "SdlSystemCursor.h"

#include <SDL.h>

namespace engine {

void SdlSystemCursor::Show(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace engine
