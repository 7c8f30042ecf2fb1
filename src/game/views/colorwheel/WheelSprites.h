#pragma once

#include <memory>

#include "engine/render/Sprite.h"

// The wheel's pictures, drawn in code, white on transparent so that a colour tints them: the
// round light of one LED, the glow around a lit one and the band of the ring that carries the
// LEDs.
class WheelSprites {
public:
    // A disc with a soft rim, kLedTexels across.
    static constexpr int kLedTexels = 32;
    static std::shared_ptr<engine::Sprite> Led();
    // A band between kRingInner and the edge, as fractions of the radius; kRingTexels across.
    static constexpr int kRingTexels = 256;
    static constexpr float kRingInner = 0.72f;
    static std::shared_ptr<engine::Sprite> Ring();
    // A glow around a hole of kHaloInner of the radius, full just outside the hole and fading
    // out to the edge; kLedTexels across.
    static constexpr float kHaloInner = 0.68f;
    static std::shared_ptr<engine::Sprite> Halo();
};
