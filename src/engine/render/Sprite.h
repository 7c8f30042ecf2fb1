#pragma once

#include <memory>

#include "Texture2D.h"
#include "engine/math/Rect.h"

namespace engine {

// A picture cut from a texture: `rect` in texels (origin at the bottom left, y up), drawn
// `rect.width / pixelsPerUnit` world units wide.
struct Sprite {
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    float pixelsPerUnit = 100;
};

}  // namespace engine
