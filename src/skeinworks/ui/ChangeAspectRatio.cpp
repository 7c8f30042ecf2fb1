#include "ChangeAspectRatio.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

void ChangeAspectRatio::Start() {
    UpdateAspectRatio();
}

void ChangeAspectRatio::UpdateAspectRatio() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return;
    }
    // A minimised window keeps the last screen's shape.
    if (const auto viewport = ViewportFor(currentOrientation, engine::Screen::aspect())) {
        camera->rect = *viewport;
    }
}

void ChangeAspectRatio::ChangeOrientation(Orientation newOrientation) {
    currentOrientation = newOrientation;
    UpdateAspectRatio();
}

void ChangeAspectRatio::ToggleOrientation() {
    switch (currentOrientation) {
        case Orientation::Free:
            currentOrientation = Orientation::Landscape;
            break;
        case Orientation::Landscape:
            currentOrientation = Orientation::Portrait;
            break;
        default:
            currentOrientation = Orientation::Free;
            break;
    }
    UpdateAspectRatio();
}

std::optional<engine::Rect> ChangeAspectRatio::ViewportFor(Orientation orientation, float aspect) {
    float target = 0;
    switch (orientation) {
        case Orientation::Free:
            return engine::Rect{0, 0, 1, 1};
        case Orientation::Landscape:
            target = kLandscapeRatio;
            break;
        case Orientation::Portrait:
            target = kPortraitRatio;
            break;
        default:
            return std::nullopt;
    }
    const float r = aspect / target;
    if (r < 1) {
        // Narrower than the target: bars above and below.
        return engine::Rect{0, (1 - r) / 2, 1, r};
    }
    const float w = 1 / r;
    return engine::Rect{(1 - w) / 2, 0, w, 1};
}
