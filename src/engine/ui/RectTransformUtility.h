#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between the world, the screen (pixels, origin bottom left, y up) and
// rectangles, for interface code that places things over the world or reads the pointer.
class RectTransformUtility {
public:
    // Where a world point appears on the screen through `camera`; with no camera (an overlay
    // canvas) world units are screen pixels and the point's x and y are returned.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);

    // The screen point met on the plane of `rect`, in its local space (the pivot at the
    // origin), seen through `camera` (null for an overlay canvas). False, `local` left alone,
    // when the line through the point runs along the plane or meets it behind the camera.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screen,
                                                   const Camera* camera, Vector2& local);
};

}  // namespace engine
