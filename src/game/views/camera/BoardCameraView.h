#pragma once

#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/EventConnection.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "game/model/BoardDimensions.h"

// The player's camera over the board, on the user virtual camera's object. It frames the
// level's start spot once the board is built, keeps pan and zoom inside limits taken from
// the board, and moves by whole spots on the arrow keys. Every move moves the virtual
// camera's follow target. Zoom is a distance: the board centre's z minus the camera's z.
class BoardCameraView : public engine::Behaviour {
public:
    // The reveal camera: a pan while it is live takes over its view.
    engine::Ref<engine::VirtualCamera> revealCamera;

    // Frames the spot at spotOffsetFromCenter (column - Width / 2, Height / 2 - row) at the
    // end of this frame, once the board is published.
    void TranslateToPosition(engine::Vector2 spotOffsetFromCenter);

    // The follow target jumps to position and the camera with it, without smoothing. A
    // position that is not finite is ignored.
    void Warp(engine::Vector3 position);
    float GetZoom() const;
    // Puts the camera at that zoom, clamped to the limits, at once; x and y stay the camera's.
    void SetZoom(float zoom);
    // Steps the zoom by 50 * delta at the nearest distance, 2 more per unit beyond it.
    void ChangeZoom(float delta);
    // Gives the follow target that zoom, clamped, keeping its own x and y, so that a smoothed
    // move across the board goes on.
    void SetZoomTarget(float zoom);
    // The nearest and the farthest zoom.
    float MinZoom() const;
    float MaxZoom() const;
    // Pans by delta world units, the camera's centre kept within 0.6 board sizes of the
    // board's centre.
    void OnPan(engine::Vector2 delta);
    // Moves the follow target by whole spots (rows grow downward); not clamped to the board,
    // and the camera follows with its smoothing.
    void OnMoveSpots(engine::Vector2 delta);
    // The spot under the follow target, as (column, row).
    engine::Vector2 GetTargetSpot() const;

    const engine::Bounds& bounds() const { return bounds_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Coroutine FocusAfterBoardSetup(engine::Vector2 spotOffsetFromCenter);
    engine::Vector3 CameraPosition() const;
    float BoardCenterZ() const { return boardDimensions.BoardBounds.center.z; }
    // The camera z for a zoom, clamped to the limits.
    float ClampedZ(float zoom) const;

    engine::Ref<engine::VirtualCamera> virtualCamera;
    // x and y bound the camera's centre, z the camera's z; empty until the first level.
    engine::Bounds bounds_;
    BoardDimensions boardDimensions;
    engine::EventConnection levelLoaded;
};
