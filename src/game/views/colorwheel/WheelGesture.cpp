/*
 * Keeps the place, time and colour at which a drag began, and judges the finished drag from its
 * two end points alone. BeginDrag must therefore come before Drag and SwipeTo, which measure
 * against what it stored.
 */
#include "WheelGesture.h"

#include <glm/geometric.hpp>

#include "game/model/ColorEquality.h"

void WheelGesture::BeginDrag(engine::Vector2 position, const engine::Color& selected, double now) {
    isDragging = true;
    initialDragPosition = position;
    dragStartColor = selected;
    dragStartTime = now;
}

void WheelGesture::Drag(engine::Vector2 position) {
    // Coming back within the tolerance does not restore the tap.
    if (glm::distance(position, initialDragPosition) > kTapTolerance) {
        isButtonPressed = false;
    }
}

WheelGesture::Swipe WheelGesture::SwipeTo(engine::Vector2 end, engine::Vector2 centre,
                                          const engine::Color& selected, double now) const {
    if (!ColorEquality::AreEqual(selected, dragStartColor) ||
        now - dragStartTime >= SWIPE_MAX_TIME ||
        glm::distance(end, initialDragPosition) < SWIPE_MIN_DISTANCE) {
        return Swipe::None;
    }
    const engine::Vector2 from = initialDragPosition - centre;
    const engine::Vector2 to = end - centre;
    // The sign of the cross product gives the direction around the centre: from (100, 0) to (0,
    // 100) it is 10000, so counterclockwise.
    const float cross = from.x * to.y - from.y * to.x;
    if (cross > 0) {
        return Swipe::Counterclockwise;
    }
    return cross < 0 ? Swipe::Clockwise : Swipe::None;
}
