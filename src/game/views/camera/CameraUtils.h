#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

// The camera arithmetic the board's cameras share. The board lies in a plane of constant z;
// the cameras look along +z from a smaller z with a vertical field of view in degrees, over
// the screen's aspect. Sizes are in world units, spot rectangles in spots (x a column, y a
// row, rows growing downward).
class CameraUtils {
public:
    // The range of camera positions for a rectangle of boardDimensions spots around
    // boardCenter, enlarged by the factor visiblePercent: x and y bound the camera's centre
    // (half the enlarged rectangle either way), z runs from the distance at which the
    // enlarged rectangle fills the view (far) to the one at which the view is two spots wide
    // or high (near). When far < near the range is the single distance max(near, far): the
    // z half size is never negative.
    static engine::Bounds GetCameraBounds(engine::Vector2 boardDimensions, engine::Vector2 spotSize,
                                          float fov, engine::Vector3 boardCenter,
                                          float visiblePercent);

    // The spots a camera at cameraPosition sees: whole columns and rows, centred on the spot
    // coordinate under the camera. Not cut to the board.
    static engine::Rect GetVisibleSpots(engine::Vector2 boardDimensions, engine::Vector2 spotSize,
                                        float fov, engine::Vector3 boardCenter,
                                        engine::Vector3 cameraPosition);

    // The world size of one spot made from objectTemplate: its layout rectangle times its
    // world scale; (0, 0) for an object without a layout rectangle.
    static engine::Vector2 GetSpotSize(const engine::GameObject& objectTemplate);

    // Screen width over height. A screen under 1 pixel either way (a minimised window) gives
    // the aspect of the last screen that was not, so no camera is placed from an infinite or
    // undefined aspect.
    static float ScreenAspect();

    // value limited to [low, high], the upper limit applied first: a crossed range gives low.
    static float ClampMinThenMax(float value, float low, float high);

    static bool IsFinite(engine::Vector3 position);
};
