/*
 * Steers the board's virtual camera through the target it follows. A level load starts a coroutine
 * that takes over the board's dimensions, derives the limits in bounds_ and jumps to the starting
 * spot; panning and zooming are then clamped to those limits. Warp moves target and camera
 * together, while OnMoveSpots moves only the target and leaves the camera to follow. Zoom is the
 * distance from the board to the camera along z, so a larger zoom means a lower z.
 */
#include "BoardCameraView.h"

#include <array>
#include <utility>

#include "CameraUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/controllers/SpotRevealTracker.h"
#include "game/controllers/level/LevelController.h"
#include "game/model/Vars.h"

namespace {

constexpr float kBoardMargin = 1.2f;
// Passed in place of the board's size, so that the opening distance is worked out for a window of
// 5 x 5 spots rather than for the whole board.
constexpr engine::Vector2 kStartWindow{5, 5};
constexpr float kStartMargin = 1.1f;

}  // namespace

void BoardCameraView::Awake() {
    virtualCamera = gameObject().GetComponent<engine::VirtualCamera>();
}

void BoardCameraView::OnEnable() {
    levelLoaded = LevelController::OnLevelLoaded.Connect(
        *this, [this](engine::Vector2 offset) { TranslateToPosition(offset); });
}

void BoardCameraView::OnDisable() {
    levelLoaded.Disconnect();
}

void BoardCameraView::TranslateToPosition(engine::Vector2 spotOffsetFromCenter) {
    StartCoroutine(FocusAfterBoardSetup(spotOffsetFromCenter));
}

engine::Coroutine BoardCameraView::FocusAfterBoardSetup(engine::Vector2 spotOffsetFromCenter) {
    // FullBoardView publishes the dimensions in its own handler of the same event. Waiting for the
    // end of the frame makes the result independent of which handler runs first; read at once,
    // they could still be the last level's.
    co_yield engine::WaitForEndOfFrame{};
    // Stored before the camera check, because GetTargetSpot converts with them even when there is
    // no virtual camera.
    boardDimensions = Vars::BoardDimensions();
    if (!virtualCamera) {
        co_return;
    }
    const float fov = virtualCamera->fieldOfView;
    const engine::Vector3 center = boardDimensions.BoardBounds.center;
    const engine::Vector2 spot = boardDimensions.SpotSize;
    const engine::Vector2 size{static_cast<float>(boardDimensions.Width),
                               static_cast<float>(boardDimensions.Height)};
    bounds_ = CameraUtils::GetCameraBounds(size, spot, fov, center, kBoardMargin);
    const engine::Bounds start =
        CameraUtils::GetCameraBounds(kStartWindow, spot, fov, center, kStartMargin);
    // The offset counts spots from the board's centre. With an even number of spots the centre
    // lies on a border, and the half spot leads to the middle of one: for spots of 16 and a centre
    // at 0, offset (2, -1) gives x 40 and y -24. The z is the far end of the start window's
    // bounds.
    Warp({center.x + spot.x * (spotOffsetFromCenter.x + 0.5f),
          center.y + spot.y * (spotOffsetFromCenter.y - 0.5f), start.center.z - start.extents.z});
}

engine::Vector3 BoardCameraView::CameraPosition() const {
    return virtualCamera ? virtualCamera->position() : transform().position();
}

void BoardCameraView::Warp(engine::Vector3 position) {
    // A position that is not finite is dropped, since later moves start from the current position
    // and would carry it on.
    if (!virtualCamera || !virtualCamera->follow || !CameraUtils::IsFinite(position)) {
        return;
    }
    engine::Transform* target = virtualCamera->follow.get();
    // Measured from the camera rather than the target: if the camera still trails behind, this is
    // the distance that brings it to the position itself.
    const engine::Vector3 jump = position - virtualCamera->position();
    target->SetPosition(position);
    virtualCamera->OnTargetObjectWarped(target, jump);
}

float BoardCameraView::GetZoom() const {
    return BoardCenterZ() - CameraPosition().z;
}

// Clamps in z, not in zoom. With the board at 0 and limits of -800 to -100, a zoom of 1000 becomes
// z -1000 and is held at -800.
float BoardCameraView::ClampedZ(float zoom) const {
    return CameraUtils::ClampMinThenMax(BoardCenterZ() - zoom, bounds_.Min().z, bounds_.Max().z);
}

void BoardCameraView::SetZoom(float zoom) {
    const engine::Vector3 camera = CameraPosition();
    Warp({camera.x, camera.y, ClampedZ(zoom)});
}

void BoardCameraView::ChangeZoom(float delta) {
    const float zoom = GetZoom();
    // The step is (2 * (zoom - MinZoom()) + 50) * delta, so it grows with distance, and the 50
    // still allows movement at the nearest zoom. Zoom 300, minimum 100 and delta 0.1 give 345.
    SetZoom(zoom + ((zoom - MinZoom()) / 100.0f * 200.0f + 50.0f) * delta);
}

void BoardCameraView::SetZoomTarget(float zoom) {
    if (!virtualCamera || !virtualCamera->follow) {
        return;
    }
    engine::Transform* target = virtualCamera->follow.get();
    const engine::Vector3 from = target->position();
    const engine::Vector3 to{from.x, from.y, ClampedZ(zoom)};
    if (!CameraUtils::IsFinite(to)) {
        return;
    }
    target->SetPosition(to);
    // The shift runs from the target's old place to its new one, so a camera trailing the target
    // keeps its lag in x and y, unlike with Warp.
    virtualCamera->OnTargetObjectWarped(target, to - from);
}

// The highest z is nearest to the board, hence the smallest zoom; MaxZoom uses the lowest z in the
// same way.
float BoardCameraView::MinZoom() const {
    return BoardCenterZ() - bounds_.Max().z;
}

float BoardCameraView::MaxZoom() const {
    return BoardCenterZ() - bounds_.Min().z;
}

void BoardCameraView::OnPan(engine::Vector2 delta) {
    // While the reveal camera outranks this one, this camera first takes over its position and
    // only then is the reveal aborted. The pan below reads the position afterwards, and so
    // continues from there.
    if (revealCamera && virtualCamera && revealCamera->priority > virtualCamera->priority) {
        Warp(revealCamera->position());
        SpotRevealTracker::Abort();
    }
    const engine::Vector3 camera = CameraPosition();
    const engine::Vector3 low = bounds_.Min();
    const engine::Vector3 high = bounds_.Max();
    Warp({CameraUtils::ClampMinThenMax(camera.x + delta.x, low.x, high.x),
          CameraUtils::ClampMinThenMax(camera.y + delta.y, low.y, high.y), camera.z});
}

void BoardCameraView::OnMoveSpots(engine::Vector2 delta) {
    if (!virtualCamera || !virtualCamera->follow) {
        return;
    }
    engine::Transform* target = virtualCamera->follow.get();
    // Starts from the target, not the camera, so quick steps add up while the camera is still
    // catching up.
    const engine::Vector3 from = target->position();
    const engine::Vector2 spot = boardDimensions.GetSpotFromPosition({from.x, from.y});
    const engine::Vector2 to = boardDimensions.GetPositionFromSpot(spot + delta);
    const engine::Vector3 position{to.x, to.y, from.z};
    if (CameraUtils::IsFinite(position)) {
        target->SetPosition(position);
    }
}

// The spot being headed for, which can be ahead of the one the camera is over.
engine::Vector2 BoardCameraView::GetTargetSpot() const {
    const engine::Vector3 target = virtualCamera && virtualCamera->follow
                                       ? virtualCamera->follow->position()
                                       : CameraPosition();
    return boardDimensions.GetSpotFromPosition({target.x, target.y});
}

void BoardCameraView::Update() {
    // Steps are in spot coordinates, whose rows count downward, so the up arrow lowers y.
    static constexpr std::array<std::pair<engine::KeyCode, engine::Vector2>, 4> kSteps{{
        {engine::KeyCode::LeftArrow, {-1, 0}},
        {engine::KeyCode::RightArrow, {1, 0}},
        {engine::KeyCode::UpArrow, {0, -1}},
        {engine::KeyCode::DownArrow, {0, 1}},
    }};
    // Each key is checked by itself: left and up pressed in the same frame make one diagonal move.
    for (const auto& [key, step] : kSteps) {
        if (engine::Input::GetKeyDown(key)) {
            OnMoveSpots(step);
        }
    }
}
