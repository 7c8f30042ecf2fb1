/*
 * The size is read from the transform on each call, so nothing cached can go stale when the layout
 * changes.
 */
#include "UISpotSizeProvider.h"

#include "engine/ui/RectTransform.h"

engine::Vector2 UISpotSizeProvider::GetSpotSize() const {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform());
    if (rect == nullptr) {
        return {0, 0};
    }
    const engine::Rect area = rect->rect();
    return {area.width, area.height};
}
