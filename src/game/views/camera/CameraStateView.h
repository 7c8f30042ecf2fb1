#pragma once

#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/math/Rect.h"
#include "game/model/BoardDimensions.h"

// Chooses which of the board's three cameras is live, by their priorities, on the game's
// events: the player's camera after a level load and once the win screen shows, the reveal
// camera while a reveal spreads beyond what the player sees, the victory camera on a win.
class CameraStateView : public engine::Behaviour {
public:
    static constexpr int kOffPriority = 0;
    static constexpr int kUserPriority = 10;
    static constexpr int kRevealPriority = 20;
    static constexpr int kVictoryPriority = 30;

    engine::Ref<engine::VirtualCamera> userCamera;
    engine::Ref<engine::VirtualCamera> victoryCamera;
    engine::Ref<engine::VirtualCamera> revealCamera;

    // The spots the player's camera sees on board d; (0, 0, 0, 0) before a CameraStateView
    // has named the player's camera, or once that camera is gone.
    static engine::Rect GetVisibleBounds(const BoardDimensions& d);

    void ChangeToUserCamera();
    void ChangeToVictoryCamera();
    // A reveal started: the reveal camera takes over when the reveal area leaves the player's
    // view on any side; otherwise the tracking ends at once and the player's camera stays.
    void ChangeToRevealCamera();
    void ChangeAwayFromRevealCamera();
    // The player goes on from the victory view.
    void PostGame();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDimensions(BoardDimensions dimensions) { boardDimensions = dimensions; }
    static void SetPriority(const engine::Ref<engine::VirtualCamera>& camera, int priority);

    static inline engine::Ref<engine::VirtualCamera> userCameraAccess;
    BoardDimensions boardDimensions;
    engine::EventConnection onWin;
    engine::EventConnection postWin;
    engine::EventConnection levelLoaded;
    engine::EventConnection revealStarted;
    engine::EventConnection revealComplete;
};
