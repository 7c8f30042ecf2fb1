/*
 * Measures the whole row first, then places the children from its left end.
 */
#include "RowLayout.h"

#include "RectTransform.h"

namespace engine {

void RowLayout::Arrange() {
    const std::vector<RectTransform*> children = ArrangedChildren();
    // Also protects the gap count below: size() - 1 is unsigned and would wrap for no children.
    if (children.empty()) {
        return;
    }
    const Rect area = rectTransform().rect();
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        total += child->rect().width;
    }
    // Width 300 with a total of 260 starts at 20.
    float left = (area.width - total) / 2;
    for (RectTransform* child : children) {
        const Rect own = child->rect();
        Place(*child, {left, (area.height - own.height) / 2}, {own.width, own.height});
        left += own.width + spacing;
    }
}

}  // namespace engine
