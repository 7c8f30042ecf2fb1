/*
 * Two store listeners decide whether the reticle is shown, and Update moves it over the camera's
 * target spot while it is. The flag show links the two: the handler writes it, and Update does no
 * work while it is false.
 */
#include "TargetSpotView.h"

#include "game/model/ControlsDataPaths.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/model/Vars.h"
#include "game/views/GameScreen.h"
#include "skeinworks/client/data/DataStore.h"

void TargetSpotView::Awake() {
    auto& store = Skein::DataStore::Instance();
    // One handler serves both paths because show depends on both values; it reads them afresh,
    // whichever has changed.
    const auto handler = Skein::Callback<>::Of<&TargetSpotView::OnControlsTypeChanged>(this);
    store.AddListener(ControlsDataPaths::CONTROLS_TYPE, handler, true);
    store.AddListener(RuntimeGameDataPaths::MODE, handler, true);
}

void TargetSpotView::OnControlsTypeChanged() {
    show = Vars::Controls() == ControlsType::Gamepad && Vars::mode() != GameScreen::kWin;
    if (engine::GameObject* marker = reticle.get()) {
        marker->SetActive(show);
    }
}

void TargetSpotView::Update() {
    engine::GameObject* marker = reticle.get();
    const BoardCameraView* camera = boardCameraView.get();
    if (!show || marker == nullptr || camera == nullptr) {
        return;
    }
    const BoardDimensions board = Vars::BoardDimensions();
    const engine::Vector2 position = board.GetPositionFromSpot(camera->GetTargetSpot());
    // Set every frame along with the position, so the reticle also follows a change of the board's
    // dimensions.
    marker->transform().SetLocalScale({board.SpotSize.x, board.SpotSize.y, 1.0f});
    // The depth is that of this view's own object, not the reticle's.
    marker->transform().SetPosition({position.x, position.y, transform().position().z});
}
