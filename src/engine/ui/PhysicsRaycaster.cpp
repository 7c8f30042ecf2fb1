/*
 * Turns a screen position into a ray of the main camera and reports the collider it hits, together
 * with its depth, as a PointerHit. The camera is looked up on every call, so a change of main
 * camera takes effect at once.
 */
#include "PhysicsRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

std::optional<PointerHit> PhysicsRaycaster::Raycast(Vector2 screenPosition) const {
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    // Outside its viewport the camera shows nothing to hit.
    const PixelRect viewport = camera->pixelRect();
    // The left and bottom edges belong to the viewport, the right and top ones do not: with x 0
    // and width 800, 799.5 is inside and 800 is outside.
    if (screenPosition.x < static_cast<float>(viewport.x) ||
        screenPosition.y < static_cast<float>(viewport.y) ||
        screenPosition.x >= static_cast<float>(viewport.x + viewport.width) ||
        screenPosition.y >= static_cast<float>(viewport.y + viewport.height)) {
        return std::nullopt;
    }
    const Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f});
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, camera->farClipPlane - camera->nearClipPlane, eventMask)) {
        return std::nullopt;
    }
    // Measured like a screen point's depth: along the camera's view axis.
    return PointerHit{.object = &hit.collider->gameObject(),
                      .worldPosition = hit.point,
                      .distance = camera->WorldToScreenPoint(hit.point).z};
}

}  // namespace engine
