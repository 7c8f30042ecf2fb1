/*
 * Keeps an interface rectangle's stored layout and its Transform position in agreement. The
 * setters change a copy of the layout and hand it to Store, which places this rectangle, then its
 * descendants if needed, and sends the notice. LocalPositionWritten works the other way, from
 * position to layout, and ParentChanged places everything again under the new parent. Rectangles
 * are not cached: rect() computes them up the chain of parents on each call.
 */
#include "RectTransform.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"

namespace engine {

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    Set(&Layout::anchorMin, anchor);
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
    Set(&Layout::anchorMax, anchor);
}

void RectTransform::SetPivot(const Vector2& pivot) {
    Set(&Layout::pivot, pivot);
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    Set(&Layout::anchoredPosition, position);
}

void RectTransform::SetSizeDelta(const Vector2& size) {
    Set(&Layout::sizeDelta, size);
}

Vector2 RectTransform::offsetMin() const {
    return layout_.anchoredPosition - layout_.sizeDelta * layout_.pivot;
}

Vector2 RectTransform::offsetMax() const {
    return layout_.anchoredPosition + layout_.sizeDelta * (Vector2{1, 1} - layout_.pivot);
}

// The right and top edges stay because offsetMax() still reads the old layout. With offsets -40
// and 60 and pivot 0.5, moving the minimum to 0 gives size 60 and position 30, so the maximum is
// still 30 + 30 = 60.
void RectTransform::SetOffsetMin(const Vector2& offset) {
    Layout changed = layout_;
    changed.sizeDelta = offsetMax() - offset;
    changed.anchoredPosition = offset + changed.sizeDelta * layout_.pivot;
    Store(changed);
}

void RectTransform::SetOffsetMax(const Vector2& offset) {
    const Vector2 keptMin = offsetMin();
    Layout changed = layout_;
    changed.sizeDelta = offset - keptMin;
    changed.anchoredPosition = keptMin + changed.sizeDelta * layout_.pivot;
    Store(changed);
}

// In a parent 800 wide, anchors 0 to 1 with a size delta of -20 give a width of 780; with pivot
// 0.5 the rectangle starts at x = -390.
Rect RectTransform::rect() const {
    const Rect parent = ParentRect();
    const Vector2 size =
        Vector2{parent.width, parent.height} * (layout_.anchorMax - layout_.anchorMin) +
        layout_.sizeDelta;
    return {-layout_.pivot.x * size.x, -layout_.pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect local = rect();
    const float right = local.x + local.width;
    const float top = local.y + local.height;
    return {TransformPoint({local.x, local.y, 0}), TransformPoint({local.x, top, 0}),
            TransformPoint({right, top, 0}), TransformPoint({right, local.y, 0})};
}

std::optional<Vector3> RectTransform::ScreenPointToWorldPoint(Vector2 screenPosition,
                                                              const Camera* camera) const {
    Vector3 origin{screenPosition, 0};
    Vector3 direction{0, 0, 1};
    if (camera) {
        const Ray ray = camera->ScreenPointToRay({screenPosition, 0});
        origin = ray.origin;
        direction = ray.direction;
    }
    // The plane through the rectangle's local x and y axes, as the matrix maps them.
    const glm::mat4& toWorld = localToWorldMatrix();
    const Vector3 normal = glm::cross(Vector3(toWorld[0]), Vector3(toWorld[1]));
    const float along = glm::dot(direction, normal);
    // Also refuses a flattened rectangle (no normal) and a NaN.
    if (!(std::abs(along) > 1e-6f * glm::length(normal))) {
        return std::nullopt;
    }
    // The matrix's last column is the pivot's world position, a point known to lie on the plane.
    const float t = glm::dot(Vector3(toWorld[3]) - origin, normal) / along;
    // Without a camera the line starts at z = 0, and a rectangle at negative z is still a valid
    // hit, so a negative t is refused only with a camera.
    if (camera && t < 0) {
        return std::nullopt;
    }
    return origin + direction * t;
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPosition,
                                                              const Camera* camera) const {
    const std::optional<Vector3> world = ScreenPointToWorldPoint(screenPosition, camera);
    if (!world) {
        return std::nullopt;
    }
    return Vector2(InverseTransformPoint(*world));
}

// The inverse of PlaceInParent. Size and pivot are untouched, so the children's local positions
// still hold.
void RectTransform::LocalPositionWritten() {
    layout_.anchoredPosition = Vector2(localPosition_) - AnchorReferencePoint();
}

// Anchors that span the parent take a new size from it, so the rectangles below must follow too.
void RectTransform::ParentChanged() {
    PlaceInParent();
    PlaceChildren();
}

Rect RectTransform::ParentRect() const {
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    return parentRect ? parentRect->rect() : Rect{};
}

Vector2 RectTransform::AnchorReferencePoint() const {
    const Rect parent = ParentRect();
    const Vector2 anchor =
        layout_.anchorMin + (layout_.anchorMax - layout_.anchorMin) * layout_.pivot;
    return Vector2{parent.x, parent.y} + Vector2{parent.width, parent.height} * anchor;
}

void RectTransform::PlaceInParent() {
    const Vector2 placed = AnchorReferencePoint() + layout_.anchoredPosition;
    localPosition_.x = placed.x;
    localPosition_.y = placed.y;
}

// Each child is placed before its own children. The descent stops at a plain Transform, since
// rectangles under it measure from a zero rectangle that does not change.
void RectTransform::PlaceChildren() {
    for (Transform* child : children()) {
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) {
            childRect->PlaceInParent();
            childRect->PlaceChildren();
        }
    }
}

void RectTransform::Set(Vector2 Layout::*field, const Vector2& value) {
    Layout changed = layout_;
    changed.*field = value;
    Store(changed);
}

void RectTransform::Store(const Layout& layout) {
    if (layout == layout_) {
        return;
    }
    // Must be read before the new layout is stored, because rect() computes from layout_.
    const Rect oldRect = rect();
    layout_ = layout;
    PlaceInParent();
    // A mere move leaves the rectangle equal in local space, so the children need no new placing;
    // a new size or a pivot that shifts it does.
    if (rect() != oldRect) {
        PlaceChildren();
    }
    NotifyChanged();
}

}  // namespace engine
