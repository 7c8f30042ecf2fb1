#pragma once

#include "engine/math/Vector.h"

// Where the colour wheel puts its sectors and LEDs. Angles are in degrees, counterclockwise
// on screen (x right, y up); colour i's sector is the arc from a × i to a × (i + 1) of the
// ring's own x axis, a being 360 / the number of colours.
class WheelGeometry {
public:
    // LEDs each colour gets: one from 20 colours on, two from 13, otherwise an even share of
    // `targetLedCount`, and always at least one. No colours, no LEDs.
    static int LedsPerColor(int colorCount, int targetLedCount);
    // The ring rotation that brings the middle of colour `index`'s sector to the screen angle
    // `rotationOffset`.
    static float ColorAngle(int index, int colorCount, float rotationOffset);
    // The angle on the ring of LED `led` of colour `index`: the LEDs split the whole ring
    // evenly, each in the middle of its share.
    static float LedAngle(int index, int led, int colorCount, int ledsPerColor);
    // The screen angle of `point` around `centre`, from -180 to 180.
    static float ScreenAngle(engine::Vector2 point, engine::Vector2 centre);
};
