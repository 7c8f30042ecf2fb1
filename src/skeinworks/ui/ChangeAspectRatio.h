#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"

// Confines the main camera to a 16:9 (Landscape) or 9:16 (Portrait) viewport, centred, with
// bars above and below or at the sides; Free gives it the whole screen. It sets the viewport
// once before its first frame and again when the orientation is changed, and does not follow
// later changes of the screen's size.
class ChangeAspectRatio final : public engine::Behaviour {
public:
    enum class Orientation { Free = 0, Landscape = 1, Portrait = 2 };

    static constexpr float kLandscapeRatio = 16.0f / 9.0f;
    static constexpr float kPortraitRatio = 9.0f / 16.0f;

    Orientation currentOrientation = Orientation::Free;

    // Sets the main camera's viewport for currentOrientation; nothing without a main camera.
    void UpdateAspectRatio();
    void ChangeOrientation(Orientation newOrientation);
    // Free, then Landscape, then Portrait, then Free again.
    void ToggleOrientation();

    // The viewport (fractions of the screen) for `orientation` on a screen `aspect` wide for
    // each unit of height; empty for a value that names no orientation.
    static std::optional<engine::Rect> ViewportFor(Orientation orientation, float aspect);

protected:
    void Start() override;
};
