/*
 * Picks a canvas scale from pixel size, density and platform, and applies it once in Start. Size
 * alone settles small and large desktops; other screens go through the table by diagonal inches
 * and dpi.
 */
#include "CanvasScaleAdjuster.h"

#include <cmath>
#include <limits>

#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "game/model/Vars.h"

namespace {

constexpr float kMax = std::numeric_limits<float>::max();

}  // namespace

// Row order matters where bounds meet: exactly 200 dpi takes the lower-density row. A diagonal
// between rows, such as 6.95, gets the fallback.
const std::array<CanvasScaleAdjuster::ScaleCategory, 5> CanvasScaleAdjuster::scaleCategories{{
    {0, 6.9f, 0, 200, 1.0f},
    {0, 6.9f, 200, kMax, 2.5f},
    {7, 13.9f, 0, 200, 2.5f},
    {7, 13.9f, 200, kMax, 3.0f},
    {14, kMax, 0, kMax, 2.0f},
}};

float CanvasScaleAdjuster::CalculateScaleFactor(int width, int height) {
    const float dpi =
        engine::Screen::dpi() == 0 ? engine::CanvasScaler::kFallbackDpi : engine::Screen::dpi();
    const bool mobile = Vars::IsMobile();
    if (width <= 1280 && height <= 720) {
        if (!mobile) {
            return kSmallDesktopScale;
        }
    } else if (width >= 3840 && height >= 2160 && !mobile) {
        return kLargeDesktopScale;
    }
    const float across = static_cast<float>(width) / dpi;
    const float up = static_cast<float>(height) / dpi;
    // A 1920 x 1080 desktop at 96 dpi measures 20 by 11.25 inches, about 22.9 across, and gets
    // 2.0.
    const float diagonal = std::sqrt(across * across + up * up);
    for (const ScaleCategory& row : scaleCategories) {
        if (row.minSizeInches <= diagonal && diagonal <= row.maxSizeInches && row.minDPI <= dpi &&
            dpi <= row.maxDPI) {
            return row.scaleFactor;
        }
    }
    return kFallbackScale;
}

void CanvasScaleAdjuster::Start() {
    const float factor = CalculateScaleFactor(engine::Screen::width(), engine::Screen::height());
    if (auto* scaler = gameObject().GetComponent<engine::CanvasScaler>()) {
        scaler->scaleFactor = factor;
    }
    // A factor of exactly 2 keeps the background.
    if (factor > 2 && isPhone && frameBackground) {
        frameBackground->SetActive(false);
    }
}
