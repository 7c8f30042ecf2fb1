#pragma once

#include "PointerRaycaster.h"
#include "engine/input/MouseButton.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// What a pointer event tells its receivers. Positions and deltas are in pixels, origin
// bottom left, y up. The object fields are valid during the call only.
struct PointerEventData {
    // A finger's id (0 or more), or a mouse button's.
    static constexpr int kLeftMouseId = -1;
    static constexpr int kRightMouseId = -2;
    static constexpr int kMiddleMouseId = -3;

    int pointerId = kLeftMouseId;
    // The mouse button; touches count as the left button.
    MouseButton button = MouseButton::Left;
    Vector2 position{0, 0};
    // Where the press went down.
    Vector2 pressPosition{0, 0};
    // Pixels moved since this pointer's previous event; every event of one pointer within a
    // frame shares it.
    Vector2 delta{0, 0};
    // Whether the press has moved past the event system's drag threshold.
    bool dragging = false;
    // The object that received the press (its pointer-down receiver, or else its click
    // receiver), and the one that receives its drags; null when there is none or it is gone.
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    // What the press hit; its object is null when the press hit nothing or the object is gone.
    PointerHit pointerPressRaycast;
};

}  // namespace engine
