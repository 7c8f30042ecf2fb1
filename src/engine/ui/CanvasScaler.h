#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

// Chooses the scale factor of the root canvas on its object for the screen, in the frame's
// layout phase (Canvas::Layout asks it before sizing the canvas) and when it is enabled.
//
// - ConstantPixelSize: `scaleFactor` as set.
// - ScaleWithScreenSize: the canvas keeps the proportions of `referenceResolution`: the
//   screen's width over the reference width and its height over the reference height are
//   blended by `matchWidthOrHeight` (0 follows the width, 1 the height) on a logarithmic
//   scale, so that 0.5 treats a screen twice as wide and half as high as the reference alike.
// - ConstantPhysicalSize: `physicalPixelsPerUnit` canvas units make one inch of the screen,
//   whatever its density: the factor is the screen's dots per inch over it (a screen that
//   reports 0 dpi counts as 96).
// A result that is not positive and finite (a reference of no size, a factor of 0) leaves the
// canvas's factor as it was.
class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };

    static constexpr float kFallbackDpi = 96;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;
    float physicalPixelsPerUnit = kFallbackDpi;

    // The canvas scale for a screen of `width` × `height` pixels at `dpi`; NaN when the
    // settings give none.
    float ScaleFactorFor(int width, int height, float dpi) const;

protected:
    void OnEnable() override;
};

}  // namespace engine
