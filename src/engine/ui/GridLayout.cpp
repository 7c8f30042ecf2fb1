/*
 * Places a group's children row by row in equal cells, choosing the column count from the
 * rectangle's current width on each call.
 */
#include "GridLayout.h"

#include <algorithm>
#include <cmath>

#include "RectTransform.h"

namespace engine {

void GridLayout::Arrange() {
    const std::vector<RectTransform*> children = ArrangedChildren();
    if (children.empty()) {
        return;
    }
    const float width = rectTransform().rect().width;
    const float pitchX = cellSize.x + spacing.x;
    // A hair of room, so that a width that holds the columns exactly is not lost to rounding.
    const int fitting = pitchX > 0
                            ? static_cast<int>(std::floor((width + spacing.x) / pitchX + 1e-4f))
                            : static_cast<int>(children.size());
    // Never more columns than children, so a short single row is centred by its own width.
    const int columns = std::clamp(fitting, 1, static_cast<int>(children.size()));
    const float used = static_cast<float>(columns) * pitchX - spacing.x;
    const float left = (width - used) / 2;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto column = static_cast<float>(static_cast<int>(i) % columns);
        const auto row = static_cast<float>(static_cast<int>(i) / columns);
        Place(*children[i], {left + column * pitchX, row * (cellSize.y + spacing.y)}, cellSize);
    }
}

}  // namespace engine
