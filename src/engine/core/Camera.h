#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

// A ray: an origin and a unit direction.
struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A camera looking along its transform's +z, with y up. Screen points are in pixels with
// the origin at the bottom left; their z is the distance in front of the camera.
class Camera : public Behaviour {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0;  // cameras draw in increasing depth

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
