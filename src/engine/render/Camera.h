#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "PixelRect.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

// What a camera clears before it draws.
enum class CameraClearFlags {
    SolidColor,  // colour (to the background colour) and depth
    Depth,       // depth only: it draws over the cameras before it
    Nothing,
};

// A camera looking along its transform's +z, with y up (left-handed). Screen points are in
// pixels with the origin at the bottom left; their z is the distance in front of the camera.
// It draws the renderers on the layers of its culling mask into its viewport, `rect`; its
// aspect and its conversions of screen points are those of the viewport.
class Camera : public Behaviour {
public:
    static constexpr Color kDefaultBackground{0.08f, 0.08f, 0.1f, 1.0f};

    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0;  // cameras draw in increasing depth
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = kDefaultBackground;
    int cullingMask = ~0;  // bit n set: draws the objects on layer n (0 to 31)
    // The viewport in fractions of the screen: x and y of its lower left corner, its width
    // and height. Parts outside the screen are cut off.
    Rect rect{0, 0, 1, 1};

    // The viewport in whole pixels of the current screen; its edges are rounded to the
    // nearest pixel, so that two viewports side by side share their edge.
    PixelRect pixelRect() const;

    bool DrawsLayer(int layer) const;

    // The first enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();
    // Enabled cameras in drawing order.
    static std::vector<Camera*> allCameras();

    float aspect() const;
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    Ray ScreenPointToRay(const Vector3& screen) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;

    static constexpr const char* kMainCameraTag = "MainCamera";

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
