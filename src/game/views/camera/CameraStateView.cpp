/*
 * Listens for wins, level loads and reveals while enabled, and answers by rewriting the priorities
 * of the three virtual cameras. The board's dimensions arrive from the data store and feed
 * GetVisibleBounds, which decides whether a reveal needs its own camera. That function is static
 * and reads a shared reference to the player's camera, set in Awake, so RevealCameraView can call
 * it without holding a CameraStateView.
 */
#include "CameraStateView.h"

#include "CameraUtils.h"
#include "engine/core/Transform.h"
#include "game/controllers/GameController.h"
#include "game/controllers/SpotRevealTracker.h"
#include "game/controllers/level/LevelController.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

void CameraStateView::Awake() {
    userCameraAccess = userCamera;
    Skein::DataStore::Instance().AddListener(
        RuntimeGameDataPaths::DIMENSIONS,
        Skein::Callback<BoardDimensions>::Of<&CameraStateView::OnDimensions>(this), true);
}

void CameraStateView::OnEnable() {
    onWin = GameController::OnWin.Connect(*this, [this] { ChangeToVictoryCamera(); });
    postWin = GameController::PostWin.Connect(*this, [this] { PostGame(); });
    levelLoaded = LevelController::OnLevelLoaded.Connect(
        *this, [this](engine::Vector2 /*startOffset*/) { ChangeToUserCamera(); });
    revealStarted =
        SpotRevealTracker::SpotRevealedStarted.Connect(*this, [this] { ChangeToRevealCamera(); });
    revealComplete = SpotRevealTracker::SpotRevealedComplete.Connect(
        *this, [this] { ChangeAwayFromRevealCamera(); });
}

void CameraStateView::OnDisable() {
    onWin.Disconnect();
    postWin.Disconnect();
    levelLoaded.Disconnect();
    revealStarted.Disconnect();
    revealComplete.Disconnect();
}

void CameraStateView::SetPriority(const engine::Ref<engine::VirtualCamera>& camera, int priority) {
    if (camera) {
        camera->priority = priority;
    }
}

void CameraStateView::ChangeToUserCamera() {
    SetPriority(userCamera, kUserPriority);
    SetPriority(victoryCamera, kOffPriority);
    SetPriority(revealCamera, kOffPriority);
}

// Raises one priority and leaves the rest: 30 beats 10 and 20, so the victory camera wins even
// during a reveal, until ChangeToUserCamera sets all three.
void CameraStateView::ChangeToVictoryCamera() {
    SetPriority(victoryCamera, kVictoryPriority);
}

void CameraStateView::ChangeToRevealCamera() {
    const engine::Rect visible = GetVisibleBounds(boardDimensions);
    const engine::Rect reveal = Vars::RevealBounds();
    // Touching edges count as inside. With columns 5 to 15 visible, a reveal at x 12 and 4 wide
    // ends at 16 and leaves the view; one 3 wide ends at 15 and does not.
    const bool leavesView = reveal.x < visible.x || reveal.y < visible.y ||
                            reveal.x + reveal.width > visible.x + visible.width ||
                            reveal.y + reveal.height > visible.y + visible.height;
    if (leavesView) {
        SetPriority(revealCamera, kRevealPriority);
    } else {
        SpotRevealTracker::Abort();
    }
}

void CameraStateView::ChangeAwayFromRevealCamera() {
    SetPriority(revealCamera, kOffPriority);
}

void CameraStateView::PostGame() {
    if (userCamera && userCamera->follow && victoryCamera) {
        engine::Transform* target = userCamera->follow.get();
        // The old position must be read before the target moves, since the camera is told the
        // displacement. From (3, 2, -20) to (0, 0, -40) that is (-3, -2, -20). The player's view
        // thus goes on from the victory camera's place instead of gliding there from the old one.
        const engine::Vector3 from = target->position();
        const engine::Vector3 to = victoryCamera->position();
        target->SetPosition(to);
        userCamera->OnTargetObjectWarped(target, to - from);
    }
    ChangeToUserCamera();
}

engine::Rect CameraStateView::GetVisibleBounds(const BoardDimensions& d) {
    const engine::VirtualCamera* camera = userCameraAccess.get();
    if (camera == nullptr) {
        return {0, 0, 0, 0};
    }
    return CameraUtils::GetVisibleSpots({static_cast<float>(d.Width), static_cast<float>(d.Height)},
                                        d.SpotSize, camera->fieldOfView, d.BoardBounds.center,
                                        camera->position());
}
