#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

// What the player's hand does on the colour wheel: a press, a drag that turns the ring, a
// tap on a sector and a quick swipe that steps the colour. Positions are screen pixels
// (origin bottom left, y up); times are the engine's seconds.
class WheelGesture {
public:
    // A swipe covers at least this many pixels...
    static constexpr float SWIPE_MIN_DISTANCE = 50;
    // ...in less than this many seconds.
    static constexpr float SWIPE_MAX_TIME = 0.3f;
    // A press that moves farther than this from where its drag began is no tap.
    static constexpr float kTapTolerance = 25;

    enum class Swipe { None, Counterclockwise, Clockwise };

    // Set by a press; cleared only by a drag beyond kTapTolerance, so a click counts as a tap
    // while it is set.
    bool isButtonPressed = false;
    bool isDragging = false;
    engine::Vector2 initialDragPosition{0, 0};
    // The colour selected when the drag began.
    engine::Color dragStartColor{0, 0, 0, 0};
    double dragStartTime = 0;

    void PointerDown() { isButtonPressed = true; }
    void BeginDrag(engine::Vector2 position, const engine::Color& selected, double now);
    void Drag(engine::Vector2 position);
    void EndDrag() { isDragging = false; }

    // The swipe of a drag that ended at `end`, judged once the drag's own turn of the ring
    // has chosen its colour (`selected`): none when that changed the colour, when the drag
    // was too slow or too short, or when it ran straight through `centre`, the ring's centre.
    Swipe SwipeTo(engine::Vector2 end, engine::Vector2 centre, const engine::Color& selected,
                  double now) const;
};
