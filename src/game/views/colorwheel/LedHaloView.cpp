/*
 * Polls the parent wheel after each frame's updates and touches the glow only when its state must
 * change.
 */
#include "LedHaloView.h"

void LedHaloView::Awake() {
    wheel_ = gameObject().GetComponentInParent<ColorPickerWheelVB>();
}

void LedHaloView::LateUpdate() {
    engine::GameObject* glow = halo.get();
    if (!glow) {
        return;
    }
    // An LED outside a wheel has no glow.
    const bool lit = wheel_ && wheel_->IsLit(colorIndex_);
    if (glow->activeSelf() != lit) {
        glow->SetActive(lit);
    }
}
