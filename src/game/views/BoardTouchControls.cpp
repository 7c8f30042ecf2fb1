#include "BoardTouchControls.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/views/GuessFeedback.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

using engine::PointerEventData;
using engine::Vector2;
using engine::Vector3;

// The frame's touch of a finger that has not ended (the one listed last when an ended finger
// and a new one share the id), or nullptr.
const engine::Touch* FindTouch(int fingerId) {
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    for (auto touch = touches.rbegin(); touch != touches.rend(); ++touch) {
        if (touch->fingerId == fingerId) {
            return &*touch;
        }
    }
    return nullptr;
}

// Where a tracked finger is now; one missing from the frame's touches counts as at the
// event's position.
Vector2 FingerPosition(int fingerId, const PointerEventData& eventData) {
    const engine::Touch* touch = FindTouch(fingerId);
    return touch != nullptr ? touch->position : eventData.position;
}

// Whether a whole number held in a float converts to std::int32_t.
bool FitsInt32(float value) {
    return std::isfinite(value) && value >= -2147483648.0f && value < 2147483648.0f;
}

}  // namespace

void BoardTouchControls::Awake() {
    Skein::DataStore::Instance().AddListener(
        RuntimeGameDataPaths::DIMENSIONS,
        Skein::Callback<BoardDimensions>::Of<&BoardTouchControls::OnBoardChanged>(this), true);
}

void BoardTouchControls::OnBoardChanged(BoardDimensions dimensions) {
    boardDimensions = dimensions;
    const engine::Transform* parent = transform().parent();
    const Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3{1, 1, 1};
    const float sx = 2.0f * dimensions.BoardBounds.extents.x / parentScale.x;
    const float sy = 2.0f * dimensions.BoardBounds.extents.y / parentScale.y;
    if (std::isnormal(sx) && std::isnormal(sy)) {
        transform().SetLocalScale({sx * kPanelOversize, sy * kPanelOversize, kPanelOversize});
    }
}

int BoardTouchControls::TrackedFingers() const {
    return (touch1Id != NO_TOUCH ? 1 : 0) + (touch2Id != NO_TOUCH ? 1 : 0);
}

void BoardTouchControls::OnPointerDown(const PointerEventData& eventData) {
    Vector2 reference = eventData.position;
    const int id = eventData.pointerId;
    if (id >= 0) {
        // A finger already tracked keeps its slot, so that no slot is held twice.
        if (id != touch1Id && id != touch2Id) {
            if (touch1Id == NO_TOUCH) {
                touch1Id = id;
            } else if (touch2Id == NO_TOUCH) {
                touch2Id = id;
            } else {
                return;
            }
        }
        if (TrackedFingers() == 2) {
            const Vector2 p1 = FingerPosition(touch1Id, eventData);
            const Vector2 p2 = FingerPosition(touch2Id, eventData);
            initialFingersDistance = glm::distance(p1, p2);
            initialZoom = boardCameraView ? boardCameraView->GetZoom() : 0.0f;
            reference = (p1 + p2) / 2.0f;
        }
    }
    dragScreenPreviousPosition = dragStartPos = reference;
    isClick = true;
}

void BoardTouchControls::OnDrag(const PointerEventData& eventData) {
    const int id = eventData.pointerId;
    if (id == PointerEventData::kLeftMouseId || id == PointerEventData::kRightMouseId) {
        // With both buttons held both drag: only the left one pans, once per movement.
        const bool bothHeld = engine::Input::GetMouseButton(engine::MouseButton::Left) &&
                              engine::Input::GetMouseButton(engine::MouseButton::Right);
        if (!bothHeld || id != PointerEventData::kRightMouseId) {
            DragByScreenCoordinates(eventData.delta);
            dragScreenPreviousPosition = eventData.position;
        }
    } else if (TrackedFingers() == 2) {
        Pinch();
    } else if (id >= 0 && (id == touch1Id || id == touch2Id)) {
        const Vector2 position = FingerPosition(id, eventData);
        DragByScreenCoordinates(position - dragScreenPreviousPosition);
        dragScreenPreviousPosition = position;
    }
    if (glm::distance(eventData.position, dragStartPos) > kTapTolerance) {
        isClick = false;
    }
}

void BoardTouchControls::Pinch() {
    const engine::Touch* first = FindTouch(touch1Id);
    const engine::Touch* second = FindTouch(touch2Id);
    if (first == nullptr || second == nullptr ||
        (first->phase != engine::TouchPhase::Moved && second->phase != engine::TouchPhase::Moved)) {
        return;
    }
    // Spreading the fingers brings the camera closer. Fingers that went down or are now at one
    // point have no spread to zoom by: from none, any spread would send the camera to its
    // closest zoom.
    const float distance = glm::distance(first->position, second->position);
    const float zoom = initialZoom * initialFingersDistance / distance;
    if (boardCameraView && distance > 0 && initialFingersDistance > 0 && std::isfinite(zoom)) {
        boardCameraView->SetZoom(zoom);
    }
    const Vector2 midpoint = (first->position + second->position) / 2.0f;
    DragByScreenCoordinates(midpoint - dragScreenPreviousPosition);
    dragScreenPreviousPosition = midpoint;
}

void BoardTouchControls::DragByScreenCoordinates(Vector2 delta) {
    if (!boardCamera || !boardCameraView) {
        return;
    }
    // World units per pixel along the screen's diagonal, at the board's depth.
    const float depth =
        std::abs(boardCameraView->transform().position().z - transform().position().z);
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    const Vector3 a = boardCamera->ScreenToWorldPoint({0, 0, depth});
    const Vector3 b = boardCamera->ScreenToWorldPoint({width, height, depth});
    const float worldPerPixel = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)) /
                                std::sqrt(width * width + height * height);
    if (!std::isfinite(worldPerPixel)) {
        return;
    }
    // The board follows the pointer: the camera moves against it.
    boardCameraView->OnPan({-delta.x * worldPerPixel, -delta.y * worldPerPixel});
}

void BoardTouchControls::OnPointerUp(const PointerEventData& eventData) {
    const int id = eventData.pointerId;
    if (id >= 0 && id == touch1Id) {
        touch1Id = NO_TOUCH;
    } else if (id >= 0 && id == touch2Id) {
        touch2Id = NO_TOUCH;
    } else {
        return;
    }
    // The finger left down carries the pan on from where it is, without a jump.
    for (const int remaining : {touch1Id, touch2Id}) {
        if (const engine::Touch* touch = remaining != NO_TOUCH ? FindTouch(remaining) : nullptr) {
            dragScreenPreviousPosition = touch->position;
        }
    }
}

void BoardTouchControls::OnPointerClick(const PointerEventData& eventData) {
    if (!isClick) {
        return;
    }
    std::int32_t row = 0;
    std::int32_t col = 0;
    if (!SpotAt(eventData.position, row, col)) {
        return;
    }
    GuessWithFeedback(row, col, correctEffects.get());
}

bool BoardTouchControls::SpotAt(Vector2 screen, std::int32_t& row, std::int32_t& col) const {
    if (!boardCamera) {
        return false;
    }
    const float depth = transform().position().z - boardCamera->transform().position().z;
    const Vector3 world = boardCamera->ScreenToWorldPoint({screen.x, screen.y, depth});
    const Vector3& centre = boardDimensions.BoardBounds.center;
    const Vector3& extents = boardDimensions.BoardBounds.extents;
    const auto width = static_cast<float>(boardDimensions.Width);
    const auto height = static_cast<float>(boardDimensions.Height);
    const float column = std::floor((world.x - centre.x + extents.x) / (2.0f * extents.x) * width);
    // Counted from the bottom (world y grows upward); row 0 is the top row.
    const float fromBottom =
        std::floor((world.y - centre.y + extents.y) / (2.0f * extents.y) * height);
    if (!FitsInt32(column) || !FitsInt32(fromBottom)) {
        return false;
    }
    const std::int64_t fromTop =
        std::int64_t{boardDimensions.Height} - 1 - static_cast<std::int64_t>(fromBottom);
    if (fromTop < std::numeric_limits<std::int32_t>::min() ||
        fromTop > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    col = static_cast<std::int32_t>(column);
    row = static_cast<std::int32_t>(fromTop);
    return true;
}
