#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Beside a canvas's CanvasScaler (in ConstantPixelSize mode): before its first frame it
// sets the scaler's factor from the screen's size, density and diagonal, and on a phone
// canvas hides the frame background when the factor leaves it no room (above 2).
class CanvasScaleAdjuster final : public engine::Behaviour {
public:
    // Screens whose diagonal and density lie in these bounds (inclusive) get scaleFactor.
    struct ScaleCategory {
        float minSizeInches;
        float maxSizeInches;
        float minDPI;
        float maxDPI;
        float scaleFactor;
    };
    static const std::array<ScaleCategory, 5> scaleCategories;

    // Desktop screens up to 1280 × 720, from 3840 × 2160, and any screen no row takes.
    static constexpr float kSmallDesktopScale = 1.5f;
    static constexpr float kLargeDesktopScale = 3.5f;
    static constexpr float kFallbackScale = 1.5f;

    engine::Ref<engine::GameObject> frameBackground;
    bool isPhone = false;

    // The canvas scale for a screen of `width` × `height` pixels, with the screen's density
    // (0 dpi counts as 96) and whether the game runs on a mobile device. Desktops take the
    // small or large factor by size; other desktops and every mobile device the first row of
    // scaleCategories that holds the diagonal and the density.
    static float CalculateScaleFactor(int width, int height);

protected:
    void Start() override;
};
