/*
 * Recomputes the victory camera's place whenever the board's dimensions arrive, so it already
 * stands there when a win raises its priority. It moves its own object directly, with no follow
 * target.
 */
#include "VictoryCameraView.h"

#include "CameraUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

// Scales width and height alike: a 20 by 10 board is framed as 30 by 15.
constexpr float kVictoryMargin = 1.5f;

}  // namespace

void VictoryCameraView::Awake() {
    virtualCamera = gameObject().GetComponent<engine::VirtualCamera>();
    Skein::DataStore::Instance().AddListener(
        RuntimeGameDataPaths::DIMENSIONS,
        Skein::Callback<BoardDimensions>::Of<&VictoryCameraView::OnDimensions>(this), true);
}

void VictoryCameraView::OnDimensions(BoardDimensions dimensions) {
    if (!virtualCamera) {
        return;
    }
    const engine::Vector3 center = dimensions.BoardBounds.center;
    const engine::Bounds b = CameraUtils::GetCameraBounds(
        {static_cast<float>(dimensions.Width), static_cast<float>(dimensions.Height)},
        dimensions.SpotSize, virtualCamera->fieldOfView, center, kVictoryMargin);
    // The z centre minus its half size is the far end of the range, where the enlarged board fits
    // the view.
    const engine::Vector3 position{center.x, center.y, b.center.z - b.extents.z};
    if (CameraUtils::IsFinite(position)) {
        transform().SetPosition(position);
    }
}
