/*
 * Carries the target's position through screen space: from world to screen with the target
 * canvas's camera, then from screen to the parent's local space with this element's own canvas's
 * camera. Start looks up the rectangles and canvases once and Update repeats the conversion. When
 * a link is absent or the conversion fails, the element stays where it was.
 */
#include "UIFollowObject.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

void UIFollowObject::Start() {
    rect_ = dynamic_cast<engine::RectTransform*>(&transform());
    canvas_ = gameObject().GetComponentInParent<engine::Canvas>();
    // The target must be set before Start: its canvas is looked up only here, and Update does
    // nothing without one.
    if (engine::RectTransform* target = targetRect.get()) {
        targetCanvas_ = target->gameObject().GetComponentInParent<engine::Canvas>();
    }
}

void UIFollowObject::Update() {
    engine::RectTransform* rect = rect_.get();
    engine::RectTransform* target = targetRect.get();
    const engine::Canvas* canvas = canvas_.get();
    const engine::Canvas* targetCanvas = targetCanvas_.get();
    if (!rect || !target || !canvas || !targetCanvas) {
        return;
    }
    auto* parent = dynamic_cast<engine::RectTransform*>(rect->parent());
    if (parent == nullptr) {
        return;
    }
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(
        targetCanvas->eventCamera(), target->position());
    engine::Vector2 local{0, 0};
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *parent, screen, canvas->eventCamera(), local)) {
        return;
    }
    // The parent's local space has its pivot at the origin; the element is placed from the
    // parent's lower left corner.
    const engine::Rect area = parent->rect();
    // In a 200 × 100 parent with its pivot at (0.5, 0.5), local (0, 0) becomes (100, 50).
    rect->SetAnchoredPosition(
        {parent->pivot().x * area.width + local.x, parent->pivot().y * area.height + local.y});
}
