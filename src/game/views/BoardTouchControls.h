#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandlers.h"
#include "game/model/BoardDimensions.h"
#include "game/views/camera/BoardCameraView.h"

// The invisible panel behind the board that turns the pointer into play: a tap or a click
// guesses the spot under it, a drag with one finger or the left or right mouse button pans
// the player's camera, and two fingers pinch to zoom and pan at once. It sits in the board's
// plane with a collider; its scale follows game.dimensions so that it spans ten times the
// board and takes every pointer behind it. The interface, in front, takes the pointer first;
// on-screen buttons over the board pass their events on through TouchInputForwarder.
//
// Positions are screen pixels, origin bottom left, y up. Mouse buttons have negative pointer
// ids, fingers their finger id; two fingers at most are tracked.
class BoardTouchControls : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerClickHandler,
                           public engine::IDragHandler {
public:
    // Marks a free finger slot.
    static constexpr int NO_TOUCH = std::numeric_limits<std::int32_t>::min();
    // Pixels a press may move from its start and still be a tap; exactly this far still is.
    static constexpr float kTapTolerance = 25.0f;
    // The panel spans this many times the board.
    static constexpr float kPanelOversize = 10.0f;

    // Settings: the camera that draws the board, the player's camera, and the feedback of a
    // correct guess.
    engine::Ref<engine::Camera> boardCamera;
    engine::Ref<BoardCameraView> boardCameraView;
    engine::Ref<engine::FeedbackPlayer> correctEffects;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    // The press held now is no tap any more: releasing it guesses nothing. The wheel's zoom
    // calls it, so that a press held for zooming does not guess when it is let go.
    void CancelTap() { isClick = false; }

protected:
    void Awake() override;

private:
    void OnBoardChanged(BoardDimensions dimensions);
    // Pans the player's camera so that the board follows a pointer moved by `delta` pixels.
    void DragByScreenCoordinates(engine::Vector2 delta);
    // Zooms by the fingers' spread since the second one went down and pans by their midpoint.
    void Pinch();
    // The spot under a screen position as (column, row), or false when the position has no
    // spot in int range (before the first board, or a board of no size).
    bool SpotAt(engine::Vector2 screen, std::int32_t& row, std::int32_t& col) const;
    int TrackedFingers() const;

    BoardDimensions boardDimensions;
    engine::Vector2 dragStartPos{0, 0};
    engine::Vector2 dragScreenPreviousPosition{0, 0};
    int touch1Id = NO_TOUCH;
    int touch2Id = NO_TOUCH;
    float initialFingersDistance = 0;
    float initialZoom = 0;
    bool isClick = false;
};
