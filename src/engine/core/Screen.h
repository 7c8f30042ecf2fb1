#pragma once

#include "engine/math/Rect.h"

namespace engine {

// The size of the game's drawable area in pixels, the display's dots per inch and the safe
// area (the part of the drawable that no notch or rounded corner hides; pixels, y from the
// bottom), as the platform last reported them.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static const Rect& safeArea() { return safeArea_; }
    // Width over height. A screen under 1 pixel either way (a minimised window) gives that of
    // the last screen that was not, so nothing is placed from an infinite or undefined ratio.
    static float aspect() { return aspect_; }
    // The safe area becomes the whole screen.
    static void Set(int width, int height, float dpi) {
        width_ = width;
        height_ = height;
        dpi_ = dpi;
        safeArea_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        if (width >= 1 && height >= 1) {
            aspect_ = static_cast<float>(width) / static_cast<float>(height);
        }
    }
    static void SetSafeArea(const Rect& area) { safeArea_ = area; }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline float dpi_ = 96.0f;
    static inline Rect safeArea_{0, 0, 1280, 720};
    static inline float aspect_ = 1280.0f / 720.0f;
};

}  // namespace engine
