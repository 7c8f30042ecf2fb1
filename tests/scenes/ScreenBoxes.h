#pragma once

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace SceneTesting {

// A window's size in pixels, for tests run on several.
struct ScreenSize {
    int width;
    int height;
};

// A rectangle on screen, in pixels from the bottom left. Boxes that only touch, or share a
// rounding's half pixel, neither overlap nor reach outside one another.
struct Box {
    static constexpr float kSlack = 0.5f;

    float left, bottom, right, top;

    bool Overlaps(const Box& other) const {
        return std::min(right, other.right) - std::max(left, other.left) > kSlack &&
               std::min(top, other.top) - std::max(bottom, other.bottom) > kSlack;
    }
    bool Inside(const Box& other) const {
        return left >= other.left - kSlack && bottom >= other.bottom - kSlack &&
               right <= other.right + kSlack && top <= other.top + kSlack;
    }
};

// The box of an interface rectangle on an overlay canvas, where world units are pixels.
inline Box ScreenBox(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// The box of a component's own rectangle.
inline Box BoxOf(const engine::Component& component) {
    return ScreenBox(static_cast<const engine::RectTransform&>(component.transform()));
}

}  // namespace SceneTesting
