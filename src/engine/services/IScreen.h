#pragma once

#include "FullScreenMode.h"
#include "engine/math/Rect.h"

namespace engine {

// The screen the game is shown on. Sizes are in pixels: the game window's drawable size
// when there is a window, the desktop's size otherwise; 0 when no display is available.
class IScreen {
public:
    virtual ~IScreen() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Dots per inch of the display; 0 when the system does not say.
    virtual float Dpi() const = 0;
    // The part of the screen that nothing hides (no notch, no rounded corner), in pixels with
    // y from the bottom.
    virtual Rect SafeArea() const = 0;

    virtual void SetFullScreenMode(FullScreenMode mode) = 0;
    // Whether the game covers the whole screen now.
    virtual bool IsFullScreen() const = 0;
};

}  // namespace engine
