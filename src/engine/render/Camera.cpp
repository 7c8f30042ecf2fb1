/*
 * Keeps a shared list of the enabled cameras and converts points between the world and the screen.
 * Enabling and disabling maintain the list, which the static lookups read. For conversions, the
 * viewport in pixels gives the aspect, the aspect shapes the projection, and projection times view
 * maps world to clip space; the way back inverts that product. Nothing is cached, so changes to
 * the fields, transform or screen size count from the next call.
 */
#include "Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

// A local static is built on first use, so the list exists whenever the first camera enables
// itself.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Camera* Camera::main() {
    // The list is in enabling order, so among several tagged cameras the one enabled earliest
    // wins, whatever its depth.
    for (Camera* camera : Enabled()) {
        if (camera->gameObject().tag() == kMainCameraTag) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = Enabled();
    // Sorts a copy, leaving the enabling order that main() depends on; the stable sort keeps that
    // order between cameras of equal depth.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

bool Camera::DrawsLayer(int layer) const {
    // The range test must come first, since shifting by a negative count or by 32 is undefined.
    // With mask 5 (bits 0 and 2), layer 2 gives 5 >> 2 = 1 and is drawn; layer 1 gives 2, whose
    // low bit is 0.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(cullingMask) >> layer & 1u) != 0;
}

PixelRect Camera::pixelRect() const {
    // An edge at fraction f of a screen `size` pixels long, inside the screen; NaN gives 0.
    const auto edge = [](float f, int size) {
        // NaN is replaced before clamping because it fails every comparison and would pass through
        // clamp into lround.
        const float clamped = std::clamp(std::isnan(f) ? 0.0f : f, 0.0f, 1.0f);
        return static_cast<int>(std::lround(clamped * static_cast<float>(size)));
    };
    const int left = edge(rect.x, Screen::width());
    const int bottom = edge(rect.y, Screen::height());
    // The far edges are rounded themselves, not the size: on 101 pixels, halves meet at
    // lround(50.5) = 51 and get widths 51 and 50, with no gap or overlap.
    const int right = edge(rect.x + rect.width, Screen::width());
    const int top = edge(rect.y + rect.height, Screen::height());
    // A negative width or height in `rect` gives an empty viewport, not a negative size.
    return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

float Camera::aspect() const {
    const PixelRect viewport = pixelRect();
    return viewport.height > 0
               ? static_cast<float>(viewport.width) / static_cast<float>(viewport.height)
               : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Vector3 eye = transform().position();
    const Quaternion rotation = transform().rotation();
    return glm::lookAtLH(eye, eye + rotation * Vector3{0, 0, 1}, rotation * Vector3{0, 1, 0});
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float halfWidth = orthographicSize * aspect();
        // The NO variants map near to far onto -1 to 1, the depths ScreenToWorldPoint unprojects;
        // change both together.
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize,
                               nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    // The incoming z is ignored, and the ray starts on the near plane, not at the eye.
    const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    const Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, farClipPlane});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    // The point at distance z in front of the camera, on the line through the pixel.
    const PixelRect viewport = pixelRect();
    // Maps viewport pixels to -1..1: with x = 100 and width 200, pixel 150 gives 2 * 50 / 200 - 1
    // = -0.5.
    const float x =
        2.0f * (screen.x - static_cast<float>(viewport.x)) / static_cast<float>(viewport.width) -
        1.0f;
    const float y =
        2.0f * (screen.y - static_cast<float>(viewport.y)) / static_cast<float>(viewport.height) -
        1.0f;
    const glm::mat4 inverse = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    const glm::vec4 nearPoint = inverse * glm::vec4(x, y, -1.0f, 1.0f);
    const glm::vec4 farPoint = inverse * glm::vec4(x, y, 1.0f, 1.0f);
    const Vector3 from = Vector3(nearPoint) / nearPoint.w;
    const Vector3 to = Vector3(farPoint) / farPoint.w;
    const Vector3 forward = transform().rotation() * Vector3{0, 0, 1};
    const Vector3 eye = transform().position();
    // Walk along the pixel's line until the distance along the view axis is z.
    const float fromDepth = glm::dot(from - eye, forward);
    const float toDepth = glm::dot(to - eye, forward);
    // With the near point at depth 1 and the far one at 11, z = 6 gives t = 0.5. It isn't clamped,
    // so a z outside the clip planes extrapolates along the line.
    const float t = (screen.z - fromDepth) / (toDepth - fromDepth);
    return from + (to - from) * t;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const glm::vec4 clip = projectionMatrix() * worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const Vector3 ndc = Vector3(clip) / clip.w;
    const Vector3 forward = transform().rotation() * Vector3{0, 0, 1};
    const PixelRect viewport = pixelRect();
    // The z is the distance along the view axis, not clip depth, so the result can be fed back to
    // ScreenToWorldPoint; it is negative behind the camera.
    return {
        static_cast<float>(viewport.x) + (ndc.x + 1.0f) * 0.5f * static_cast<float>(viewport.width),
        static_cast<float>(viewport.y) +
            (ndc.y + 1.0f) * 0.5f * static_cast<float>(viewport.height),
        glm::dot(world - transform().position(), forward)};
}

}  // namespace engine
