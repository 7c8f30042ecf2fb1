/*
 * Stateless angle arithmetic for the ring: it shares out the LEDs, places them, and finds the turn
 * that brings a sector to a given screen angle. ColorAngle and LedAngle divide by their counts, so
 * these must be above zero.
 */
#include "WheelGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

// The even share is rounded down: 24 LEDs wanted for 5 colours give 4 each, 20 in all.
int WheelGeometry::LedsPerColor(int colorCount, int targetLedCount) {
    if (colorCount <= 0) {
        return 0;
    }
    if (colorCount >= 20) {
        return 1;
    }
    if (colorCount >= 13) {
        return 2;
    }
    // A scene that wants fewer LEDs than it has colours still shows every colour.
    return std::max(1, targetLedCount / colorCount);
}

float WheelGeometry::ColorAngle(int index, int colorCount, float rotationOffset) {
    const float sector = 360.0f / static_cast<float>(colorCount);
    // With 4 colours and offset 0, the middle of colour 1 lies at 45 + 90 = 135 on the ring, so
    // the ring turns to -135.
    return rotationOffset - (sector / 2 + sector * static_cast<float>(index));
}

float WheelGeometry::LedAngle(int index, int led, int colorCount, int ledsPerColor) {
    const float sector = 360.0f / static_cast<float>(colorCount);
    const float step = 360.0f / static_cast<float>(colorCount * ledsPerColor);
    // With 4 colours of 6 LEDs the step is 15: LED 2 of colour 1 sits at 7.5 + 90 + 30 = 127.5.
    return step / 2 + sector * static_cast<float>(index) + step * static_cast<float>(led);
}

float WheelGeometry::ScreenAngle(engine::Vector2 point, engine::Vector2 centre) {
    return glm::degrees(std::atan2(point.y - centre.y, point.x - centre.x));
}
