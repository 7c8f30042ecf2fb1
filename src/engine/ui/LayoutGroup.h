#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

class RectTransform;
class Transform;

// Arranges the active children of its object's rectangle (those with rectangles, in sibling
// order) in the frame's layout phase: Canvas::LayoutAll sizes the root canvases for the screen
// and then arranges every enabled group on their active objects, parents before children, so
// that the groups follow new children, a new order, an activated or deactivated child, a
// resized rectangle and a resized window before the frame is drawn, and a group in another
// group's cell is arranged in its final cell. An arranged child is anchored at the upper left
// corner of the group's rectangle; its pivot, scale and rotation are its own.
class LayoutGroup : public Behaviour {
public:
    virtual void Arrange() = 0;
    // Arranges the enabled groups on active objects at and below `root`, parents first.
    static void ArrangeTree(const Transform& root);

protected:
    RectTransform& rectTransform() const;
    std::vector<RectTransform*> ArrangedChildren() const;
    // Gives `child` the size `size` with its upper left corner `fromTopLeft` right of and
    // below the upper left corner of the group's rectangle.
    static void Place(RectTransform& child, Vector2 fromTopLeft, Vector2 size);
};

}  // namespace engine
