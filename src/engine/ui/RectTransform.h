#pragma once

#include <array>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;

// The transform of an interface object: a rectangle placed in its parent's rectangle.
//
// Stored are the anchors (fractions of the parent's rectangle), the pivot (the fraction of
// its own rectangle that its position names), the anchored position and the size delta; the
// local scale and rotation are the Transform's. The anchored position is measured from the
// anchor reference point, the point between the anchors weighted by the pivot; the size is
// the anchors' span of the parent's size plus the size delta. The offsets are derived:
// offsetMin (left and bottom edge from anchorMin) = anchoredPosition - sizeDelta * pivot and
// offsetMax (right and top edge from anchorMax) = anchoredPosition + sizeDelta * (1 - pivot).
// Setting an anchor or the pivot keeps the anchored position and the size delta; setting one
// offset keeps the other. A parent without a rectangle (a plain Transform, or none) counts as
// a rectangle of size zero at its origin.
//
// The local position follows: its x and y are always the anchor reference point plus the
// anchored position (its z is free), and children are placed again when this rectangle
// changes. Writing the local or world position moves the anchored position to match.
class RectTransform final : public Transform {
public:
    const Vector2& anchorMin() const { return layout_.anchorMin; }
    void SetAnchorMin(const Vector2& anchor);
    const Vector2& anchorMax() const { return layout_.anchorMax; }
    void SetAnchorMax(const Vector2& anchor);
    const Vector2& pivot() const { return layout_.pivot; }
    void SetPivot(const Vector2& pivot);
    const Vector2& anchoredPosition() const { return layout_.anchoredPosition; }
    void SetAnchoredPosition(const Vector2& position);
    const Vector2& sizeDelta() const { return layout_.sizeDelta; }
    void SetSizeDelta(const Vector2& size);

    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& offset);

    // The rectangle in its own local space: the pivot at the origin.
    Rect rect() const;
    // The rectangle's corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;

    // Where the line through a screen point (pixels, origin bottom left) meets the plane of
    // this rectangle, in world space. With a camera the line is its ray and the point must lie
    // in front of it; without one (an overlay canvas, where world units are pixels) the line
    // runs straight into the screen. Empty when the line runs along the plane.
    std::optional<Vector3> ScreenPointToWorldPoint(Vector2 screenPosition,
                                                   const Camera* camera) const;
    // The same point in this rectangle's local space.
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPosition,
                                                   const Camera* camera) const;

protected:
    void LocalPositionWritten() override;
    void ParentChanged() override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReferencePoint() const;
    // Sets the local x and y from the parent's rectangle; no change notice.
    void PlaceInParent();
    // Places every rectangle below this one again, after this rectangle changed.
    void PlaceChildren();

    // The stored values.
    struct Layout {
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 anchoredPosition{0, 0};
        Vector2 sizeDelta{100, 100};
        bool operator==(const Layout&) const = default;
    };
    // Takes new stored values; when they differ, places this rectangle (and its children when
    // the rectangle changed) and sends the change notice.
    void Store(const Layout& layout);
    void Set(Vector2 Layout::*field, const Vector2& value);

    Layout layout_;
};

}  // namespace engine
