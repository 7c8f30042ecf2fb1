/*
 * Lists what directional navigation can move to at one moment, by walking the object trees of the
 * root canvases. Each candidate's centre is projected to the screen and passed to Add only if the
 * event system names that same object as the click receiver there. Add sorts what it gets into the
 * button list, the default object and the cancel button, and Nearest later scores that list from
 * the selected object's position. The result is a snapshot of plain pointers, so it goes stale
 * when objects move or are destroyed.
 */
#include "NavigationTargets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Button.h"
#include "Canvas.h"
#include "EventSystem.h"
#include "IDefaultSelectable.h"
#include "RectTransform.h"
#include "RectTransformUtility.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Pixels a button's centre must lie ahead to count as being in a direction.
constexpr float kAhead = 0.5f;
constexpr float kAsideWeight = 2;

// Screen y points up, so Up is +1. The zero vector for any other value makes every distance ahead
// 0, below kAhead, so Nearest then finds nothing.
Vector2 Step(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left:
            return {-1, 0};
        case MoveDirection::Right:
            return {1, 0};
        case MoveDirection::Up:
            return {0, 1};
        case MoveDirection::Down:
            return {0, -1};
    }
    return {0, 0};
}

// Only a Behaviour can be switched off; a default component of another kind always counts as
// enabled.
bool IsEnabledDefault(const Component& component) {
    if (dynamic_cast<const IDefaultSelectable*>(&component) == nullptr) {
        return false;
    }
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return behaviour == nullptr || behaviour->enabled();
}

}  // namespace

NavigationTargets NavigationTargets::Find(const EventSystem& events, const GameObject* selected) {
    NavigationTargets found;
    found.selected_ = selected;
    for (const Canvas* root : Canvas::RootCanvasesInDrawingOrder()) {
        const Camera* camera = root->eventCamera();
        // Depth first, parents before children: drawing order.
        std::vector<const Transform*> pending{&root->transform()};
        while (!pending.empty()) {
            const Transform& node = *pending.back();
            pending.pop_back();
            GameObject& object = node.gameObject();
            const auto* canvas = object.GetComponent<Canvas>();
            // Skipping before the children are pushed drops the whole subtree.
            if (!object.activeSelf() || (canvas && !canvas->enabled())) {
                continue;
            }
            const auto* rect = dynamic_cast<const RectTransform*>(&node);
            Button* button = object.GetComponent<Button>();
            const bool pressable = button && button->enabled() && button->interactable;
            const bool isDefault =
                std::any_of(object.components().begin(), object.components().end(),
                            [](const auto& c) { return IsEnabledDefault(*c); });
            // The selected object is looked at even when it is neither pressable nor a default,
            // because Nearest needs its position.
            if (rect && (pressable || isDefault || &object == selected)) {
                const Rect area = rect->rect();
                const Vector2 centre = RectTransformUtility::WorldToScreenPoint(
                    camera,
                    rect->TransformPoint({area.x + area.width / 2, area.y + area.height / 2, 0}));
                // Covered, or taking no clicks: out of reach.
                if (events.ClickReceiverAt(centre) == &object) {
                    found.Add(object, button, pressable, isDefault, centre);
                }
            }
            const auto& children = node.children();
            // Pushed in reverse so that the first child is popped first.
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                pending.push_back(*child);
            }
        }
    }
    return found;
}

void NavigationTargets::Add(GameObject& object, Button* button, bool pressable, bool isDefault,
                            Vector2 centre) {
    if (&object == selected_) {
        selectedPosition_ = centre;
    }
    if (pressable) {
        buttons_.push_back({button, centre});
        // Later calls come from objects drawn further forward, so overwriting leaves the
        // front-most one; the default object below works the same way.
        if (button->isCancelButton) {
            cancelButton_ = button;
        }
    }
    if (isDefault) {
        defaultObject_ = &object;
    }
}

Button* NavigationTargets::Nearest(MoveDirection direction) const {
    if (!selectedPosition_) {
        return nullptr;
    }
    const Vector2 step = Step(direction);
    Button* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Target& target : buttons_) {
        if (&target.button->gameObject() == selected_) {
            continue;
        }
        const Vector2 offset = target.position - *selectedPosition_;
        const float ahead = offset.x * step.x + offset.y * step.y;
        if (ahead < kAhead) {
            continue;
        }
        // The step has length 1, so this is the distance from the line ahead. Going Right, an
        // offset of (60, 30) is 60 ahead and 30 aside and scores 120, losing to (100, 0), which
        // scores 100.
        const float aside = std::abs(offset.x * step.y - offset.y * step.x);
        const float score = ahead + kAsideWeight * aside;
        if (score < best) {
            best = score;
            nearest = target.button;
        }
    }
    return nearest;
}

}  // namespace engine
