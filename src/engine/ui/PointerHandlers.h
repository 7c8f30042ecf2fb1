#pragma once

#include "PointerEventData.h"

namespace engine {

// The pointer events a component can receive. A component implements the ones it handles;
// the event system delivers each event (but enter and exit) to the hit object or, when that
// object has no enabled component for the event, to its nearest ancestor that has one, and
// there to every such component in order.

// Sent to the object a pointer comes over and to each of its ancestors that the pointer was
// not over yet, the object first: the mouse wherever it moves, a finger from its press to its
// release. The exit goes to each of them once the pointer is over neither it nor one of its
// children any more, and when the finger lifts or the window loses its focus.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

// Sent after the up when the pointer is released over the object that took the press, also
// after a drag: whether a moved press is still a tap is the receiver's rule.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

// Sent once the press has moved past the event system's drag threshold, just before the
// first drag.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

// At most once per pointer per frame, in the frames in which the pointer moved.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

// Sent last on release (after the up and any click), or when the hold is cancelled.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
