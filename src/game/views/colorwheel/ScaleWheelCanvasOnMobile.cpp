/*
 * Chooses the scale mode of the CanvasScaler on the same object, once, in Start. A desktop is
 * settled first; a mobile screen is measured by its diagonal.
 */
#include "ScaleWheelCanvasOnMobile.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "game/model/Vars.h"

void ScaleWheelCanvasOnMobile::Start() {
    auto* scaler = gameObject().GetComponent<engine::CanvasScaler>();
    if (scaler == nullptr) {
        return;
    }
    using ScaleMode = engine::CanvasScaler::ScaleMode;
    if (!Vars::IsMobile()) {
        scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
        return;
    }
    // A screen that reports no density counts as an ordinary one.
    const float dpi =
        engine::Screen::dpi() > 0 ? engine::Screen::dpi() : engine::CanvasScaler::kFallbackDpi;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    // Pixels over pixels per inch: 1080 × 2400 has a diagonal of about 2632 pixels, so 5.5 inches
    // at 480 dpi but 6.6 at 400.
    const float inches = std::sqrt(width * width + height * height) / dpi;
    // Exactly 6 inches already counts as a larger screen.
    scaler->uiScaleMode = inches < kPhoneDiagonalInches ? ScaleMode::ConstantPixelSize
                                                        : ScaleMode::ConstantPhysicalSize;
}
