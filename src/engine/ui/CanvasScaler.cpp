/*
 * Works out a canvas's scale from the screen's size and density, and on enable has the canvas of
 * the same object lay itself out again.
 */
#include "CanvasScaler.h"

#include <cmath>
#include <limits>

#include "Canvas.h"
#include "engine/core/GameObject.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(int width, int height, float dpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor;
        case ScaleMode::ScaleWithScreenSize: {
            const float logWidth = std::log2(static_cast<float>(width) / referenceResolution.x);
            const float logHeight = std::log2(static_cast<float>(height) / referenceResolution.y);
            // With a reference of 800 × 600 and a blend of 0.5, a 1600 × 600 screen gives
            // logarithms 1 and 0, so 2^0.5, about 1.41.
            return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
        }
        case ScaleMode::ConstantPhysicalSize:
            return (dpi == 0 ? kFallbackDpi : dpi) / physicalPixelsPerUnit;
    }
    return std::numeric_limits<float>::quiet_NaN();
}

void CanvasScaler::OnEnable() {
    if (Canvas* canvas = gameObject().GetComponent<Canvas>()) {
        canvas->Layout();
    }
}

}  // namespace engine
