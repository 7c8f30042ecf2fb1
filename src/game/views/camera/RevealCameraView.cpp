/*
 * Keeps the reveal camera's follow target over the area to show, and jumps the camera to it when a
 * reveal starts. Each new reveal area from the data store is joined with the player's current
 * view, and CameraUtils gives the distance that fits the result. The dimensions listener only
 * stores the board, which the next reveal area is then placed on.
 */
#include "RevealCameraView.h"

#include <algorithm>

#include "CameraStateView.h"
#include "CameraUtils.h"
#include "engine/core/GameObject.h"
#include "game/controllers/SpotRevealTracker.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

constexpr float kRevealMargin = 1.1f;

}  // namespace

void RevealCameraView::Awake() {
    // Fetched before the listeners are added, because OnRevealBounds returns without placing
    // anything while it is empty.
    virtualCamera = gameObject().GetComponent<engine::VirtualCamera>();
    Skein::DataStore& store = Skein::DataStore::Instance();
    store.AddListener(RuntimeGameDataPaths::DIMENSIONS,
                      Skein::Callback<BoardDimensions>::Of<&RevealCameraView::OnDimensions>(this),
                      true);
    store.AddListener(RuntimeGameDataPaths::REVEAL_BOUNDS,
                      Skein::Callback<engine::Rect>::Of<&RevealCameraView::OnRevealBounds>(this),
                      true);
}

void RevealCameraView::OnEnable() {
    revealStarted =
        SpotRevealTracker::SpotRevealedStarted.Connect(*this, [this] { OnSpotRevealedStarted(); });
}

void RevealCameraView::OnDisable() {
    revealStarted.Disconnect();
}

void RevealCameraView::OnRevealBounds(engine::Rect area) {
    if (!target || !virtualCamera) {
        return;
    }
    const engine::Rect visible = CameraStateView::GetVisibleBounds(boardDimensions);
    // The union of both rectangles, in spots. A view of (0, 0, 10, 10) and an area of (8, 4, 6, 4)
    // give x 0 to 14 and y 0 to 10, so w is 14 and h is 10.
    const float xMin = std::min(visible.x, area.x);
    const float xMax = std::max(visible.x + visible.width, area.x + area.width);
    const float yMin = std::min(visible.y, area.y);
    const float yMax = std::max(visible.y + visible.height, area.y + area.height);
    const float w = xMax - xMin;
    const float h = yMax - yMin;
    const engine::Vector2 spot = boardDimensions.SpotSize;
    const engine::Vector3 center = boardDimensions.BoardBounds.center;
    const auto width = static_cast<float>(boardDimensions.Width);
    const auto height = static_cast<float>(boardDimensions.Height);
    const engine::Bounds b = CameraUtils::GetCameraBounds({w, h}, spot, virtualCamera->fieldOfView,
                                                          center, kRevealMargin);
    // Spots become world units around the board's centre, with y turned over because rows grow
    // downward, plus half a spot to the right and down. For that union on a 20 by 10 board with
    // unit spots, x is 7 - 10 + 0.5 = -2.5 and y is 5 - 5 - 0.5 = -0.5 from the centre. From b
    // only the far end of z is used.
    const engine::Vector3 position{
        center.x + spot.x * (xMin + w / 2.0f - width / 2.0f) + spot.x / 2.0f,
        center.y + spot.y * (height / 2.0f - (yMin + h / 2.0f)) - spot.y / 2.0f,
        b.center.z - b.extents.z};
    // A spot size of zero makes the player's visible rectangle not finite; the target then stays
    // where it was.
    if (CameraUtils::IsFinite(position)) {
        target->SetPosition(position);
    }
}

void RevealCameraView::OnSpotRevealedStarted() {
    if (target) {
        JumpCameraToPosition(target->position());
    }
}

void RevealCameraView::JumpCameraToPosition(engine::Vector3 newPosition) {
    if (target && virtualCamera) {
        // The displacement is measured from the camera, not from the target, so the camera's lag
        // behind its target is covered too. The target itself is not moved here.
        virtualCamera->OnTargetObjectWarped(target.get(), newPosition - virtualCamera->position());
    }
}
