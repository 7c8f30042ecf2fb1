/*
 * Measures the direct children each frame and writes the result back as this object's own size;
 * without a layout rectangle of its own it does nothing.
 */
#include "MirrorChildContentSize.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

void MirrorChildContentSize::Awake() {
    rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
}

void MirrorChildContentSize::Update() {
    if (rectTransform == nullptr) {
        return;
    }
    // Children of 120 x 30 and 80 x 50 give 120 x 80; no children give 0 x 0.
    engine::Vector2 size{0, 0};
    for (const engine::Transform* child : rectTransform->children()) {
        if (const auto* rect = dynamic_cast<const engine::RectTransform*>(child)) {
            size.x = std::max(size.x, rect->sizeDelta().x);
            size.y += rect->sizeDelta().y;
        }
    }
    rectTransform->SetSizeDelta(size);
}
