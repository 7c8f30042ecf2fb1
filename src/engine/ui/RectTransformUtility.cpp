/*
 * Converts points between world, screen and rectangle space for callers that may have no camera,
 * leaving the plane intersection to RectTransform.
 */
#include "RectTransformUtility.h"

#include "RectTransform.h"
#include "engine/render/Camera.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    // The conversion to Vector2 drops z, which is the depth when a camera is used.
    return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screen,
                                                              const Camera* camera,
                                                              Vector2& local) {
    const std::optional<Vector2> point = rect.ScreenPointToLocalPoint(screen, camera);
    if (!point) {
        return false;
    }
    // Written only on success, so a caller's earlier value survives a failure.
    local = *point;
    return true;
}

}  // namespace engine
