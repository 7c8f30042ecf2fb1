#pragma once

#include <optional>

#include "PointerRaycaster.h"

namespace engine {

// Finds the front-most interface object under a screen point. Root canvases are tried from
// the front (Canvas::RootCanvasesInDrawingOrder, reversed); within a canvas, children lie in
// front of their parent and later siblings in front of earlier ones. An object is hit when it
// is active in the hierarchy, carries an enabled Graphic that is a raycast target, its
// rectangle (met through the canvas's event camera) contains the point and every enabled
// IRaycastFilter on it accepts the point.
class CanvasRaycaster final : public IPointerRaycaster {
public:
    std::optional<PointerHit> Raycast(Vector2 screenPosition) const override;
};

}  // namespace engine
