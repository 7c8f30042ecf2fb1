#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace Tessaro::UI {

// Keeps a panel inside the screen's safe area (the part no notch or rounded corner hides) by
// moving the anchors of its layout rectangle; its offsets stay. It starts each time from its
// stored layout (the authored one, or the one a FlexibleElement on its object hands it), so
// applying it again never accumulates, and applies it again whenever the safe area changes.
// Only the outermost SafeArea of a tree acts, unless AllowDuplicatesInHierarchy is set.
// While the screen has no pixels (a minimised window) it leaves everything as it is.
class SafeArea final : public engine::Behaviour {
public:
    // On: the stored anchors are mapped into the safe area, so a margin of the panel shrinks
    // with it. Off: the margins the offsets give are kept in pixels, edge by edge, and only an
    // edge that reaches outside the safe area is moved onto its border.
    bool ScaleMargins = true;
    // Keep the stored anchors' size and slide the panel into the safe area.
    bool Shift = false;
    // Equal insets on both sides (without Shift).
    bool CenterHorizontally = false;
    bool CenterVertically = false;
    bool AllowDuplicatesInHierarchy = false;

    // The safe area last applied, in screen pixels.
    engine::Rect LastSafeArea{0, 0, 0, 0};

    // The stored layout becomes the offsets and anchors of `rect`.
    void LoadTargetRectValues(const engine::RectTransform& rect);
    // Applies the current safe area when it differs from the last applied one, or when
    // `force`.
    void Refresh(bool force);
    static engine::Rect GetSafeArea();
    // Sets the anchors of the panel for the safe area `r` (screen pixels).
    void ApplySafeArea(const engine::Rect& r);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::RectTransform* rectTransform = nullptr;
    engine::Ref<engine::Canvas> parentCanvas;
    bool foundSafeAreaParent = false;
    engine::Vector2 originalMinAnchor{0, 0};
    engine::Vector2 originalMaxAnchor{1, 1};
    engine::Vector2 originalMinOffset{0, 0};
    engine::Vector2 originalMaxOffset{0, 0};
};

}  // namespace Tessaro::UI
