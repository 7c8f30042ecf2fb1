/*
 * Finds what lies under a screen point by walking the canvas trees in the reverse of the drawing
 * order and stopping at the first hit. Raycast picks each canvas's camera, RaycastTree descends
 * through the children, and RaycastObject tests a single object. The tree walk has to mirror
 * CanvasRenderPass::DrawTree: if one changes its order or its skipping rules, clicks land on
 * something other than what is seen in front.
 */
#include "CanvasRaycaster.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Canvas.h"
#include "Graphic.h"
#include "IRaycastFilter.h"
#include "RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// One enabled graphic that is a raycast target is enough, even when others on the object are not.
bool IsTarget(const GameObject& object) {
    const auto graphics = object.GetComponents<Graphic>();
    return std::any_of(graphics.begin(), graphics.end(), [](const Graphic* graphic) {
        return graphic->raycastTarget && graphic->isActiveAndEnabled();
    });
}

bool FiltersAccept(const GameObject& object, Vector2 screenPosition, const Camera* camera) {
    for (const IRaycastFilter* filter : object.GetComponents<IRaycastFilter>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(filter);
        // A filter that is not a Behaviour has no enabled state and is asked every time; a
        // disabled one is passed over.
        if ((!behaviour || behaviour->isActiveAndEnabled()) &&
            !filter->IsRaycastLocationValid(screenPosition, camera)) {
            return false;
        }
    }
    return true;
}

std::optional<PointerHit> RaycastObject(const Transform& node, Vector2 screenPosition,
                                        const Camera* camera) {
    const auto* rect = dynamic_cast<const RectTransform*>(&node);
    GameObject& object = node.gameObject();
    if (!rect || !IsTarget(object)) {
        return std::nullopt;
    }
    const std::optional<Vector3> world = rect->ScreenPointToWorldPoint(screenPosition, camera);
    if (!world) {
        return std::nullopt;
    }
    // The test runs in local space, so a rotated or scaled rectangle needs no special case.
    const Vector2 local{rect->InverseTransformPoint(*world)};
    const Rect area = rect->rect();
    // The left and bottom edges belong to the rectangle, the right and top ones do not. Of two
    // that touch at x = 100, only the right one contains that point, and a rectangle of no width
    // is never hit.
    const bool inside = local.x >= area.x && local.x < area.x + area.width && local.y >= area.y &&
                        local.y < area.y + area.height;
    if (!inside || !FiltersAccept(object, screenPosition, camera)) {
        return std::nullopt;
    }
    // Without a camera, as on an overlay, the distance is 0.
    const float distance = camera ? glm::distance(camera->transform().position(), *world) : 0.0f;
    return PointerHit{&object, *world, distance};
}

std::optional<PointerHit> RaycastTree(const Transform& node, Vector2 screenPosition,
                                      const Camera* camera) {
    // Reached only through active parents: the object's own flag decides.
    if (!node.gameObject().activeSelf() || Canvas::SwitchesOffTree(node.gameObject())) {
        return std::nullopt;
    }
    const auto& children = node.children();
    // The children are asked before the node and regardless of its rectangle, so a child that
    // sticks out of its parent can still be hit. A filter likewise rejects only its own object,
    // not the children.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (auto hit = RaycastTree(**child, screenPosition, camera)) {
            return hit;
        }
    }
    return RaycastObject(node, screenPosition, camera);
}

}  // namespace

std::optional<PointerHit> CanvasRaycaster::Raycast(Vector2 screenPosition) const {
    const auto canvases = Canvas::RootCanvasesInDrawingOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const Camera* camera = (*canvas)->eventCamera();
        // A null camera otherwise means overlay, where world units are pixels; a world-space
        // canvas must not be tested that way.
        if ((*canvas)->renderMode == Canvas::RenderMode::WorldSpace && !camera) {
            continue;
        }
        if (auto hit = RaycastTree((*canvas)->transform(), screenPosition, camera)) {
            return hit;
        }
    }
    return std::nullopt;
}

}  // namespace engine
