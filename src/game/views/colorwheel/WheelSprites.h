#pragma once

#include <memory>

#include "engine/render/Sprite.h"

// The wheel's pictures, drawn in code, white on transparent so that a colour tints them: the
// round light of one LED and the band of the ring that carries the LEDs.
class WheelSprites {
public:
    // A disc with a soft rim, kLedTexels across.
    static constexpr int kLedTexels = 32;
    static std::shared_ptr<engine::Sprite> Led();
    // A band between kRingInner and the edge, as fractions of the radius; kRingTexels across.
    static constexpr int kRingTexels = 256;
    static constexpr float kRingInner = 0.72f;
    static std::shared_ptr<engine::Sprite> Ring();
};
