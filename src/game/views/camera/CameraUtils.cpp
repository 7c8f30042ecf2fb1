/*
 * Turns a field of view, the screen's aspect and the board's measures into camera distances and
 * visible spots. Everything rests on the tangent of half the view angle, which is half the visible
 * height per unit of distance. GetCameraBounds solves for the distance that shows a given size,
 * and GetVisibleSpots goes the other way, from a distance to the size seen.
 */
#include "CameraUtils.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace {

float HalfFovTangent(float fov) {
    return std::tan(glm::radians(fov) / 2.0f);
}

}  // namespace

engine::Bounds CameraUtils::GetCameraBounds(engine::Vector2 boardDimensions,
                                            engine::Vector2 spotSize, float fov,
                                            engine::Vector3 boardCenter, float visiblePercent) {
    const float tv = HalfFovTangent(fov);
    const float th = std::tan(std::atan(tv * ScreenAspect()));
    const float width = boardDimensions.x * spotSize.x * visiblePercent;
    const float height = boardDimensions.y * spotSize.y * visiblePercent;
    // Half the view spans one spot at this distance, and the larger value holds for both
    // directions. With a 90 degree view tv is 1; at aspect 2, th is 2. Spots of 1 by 1 on a 20 by
    // 10 board, factor 1, give near = max(0.5, 1) = 1 and far = max(5, 5) = 5. The z centre is
    // then 3 before the board and the half size 2.
    const float near = std::max(spotSize.x / th, spotSize.y / tv);
    const float far = std::max(std::max(width / (2.0f * th), height / (2.0f * tv)), near);
    return {{boardCenter.x, boardCenter.y, boardCenter.z - (near + far) / 2.0f},
            {width / 2.0f, height / 2.0f, (far - near) / 2.0f}};
}

engine::Rect CameraUtils::GetVisibleSpots(engine::Vector2 boardDimensions, engine::Vector2 spotSize,
                                          float fov, engine::Vector3 boardCenter,
                                          engine::Vector3 cameraPosition) {
    const float distance = boardCenter.z - cameraPosition.z;
    const float visibleHeight = 2.0f * distance * HalfFovTangent(fov);
    const float visibleWidth = visibleHeight * ScreenAspect();
    const float columns = std::ceil(visibleWidth / spotSize.x);
    const float rows = std::ceil(visibleHeight / spotSize.y);
    // World y grows upward and rows downward, hence the minus for the row. On a 20 by 10 board
    // with unit spots, a camera 2 units above the centre is over row 3.
    const float centerColumn =
        boardDimensions.x / 2.0f + (cameraPosition.x - boardCenter.x) / spotSize.x;
    const float centerRow =
        boardDimensions.y / 2.0f - (cameraPosition.y - boardCenter.y) / spotSize.y;
    return {centerColumn - columns / 2.0f, centerRow - rows / 2.0f, columns, rows};
}

engine::Vector2 CameraUtils::GetSpotSize(const engine::GameObject& objectTemplate) {
    const auto* layout = dynamic_cast<const engine::RectTransform*>(&objectTemplate.transform());
    if (layout == nullptr) {
        return {0, 0};
    }
    const engine::Rect rect = layout->rect();
    const engine::Vector3 scale = layout->lossyScale();
    return {rect.width * scale.x, rect.height * scale.y};
}

float CameraUtils::ScreenAspect() {
    return engine::Screen::aspect();
}

float CameraUtils::ClampMinThenMax(float value, float low, float high) {
    // With low 8 and high 3, a value of 5 becomes 3 and then 8. std::clamp is undefined for such a
    // crossed range.
    return std::max(low, std::min(value, high));
}

bool CameraUtils::IsFinite(engine::Vector3 position) {
    return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z);
}
