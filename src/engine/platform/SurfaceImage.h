#pragma once

#include "engine/services/RgbaImage.h"

struct SDL_Surface;

namespace engine {

// The pixels of an SDL surface in SDL_PIXELFORMAT_RGBA32, rows packed without the surface's
// padding, top row first.
RgbaImage ImageFromSurface(SDL_Surface* surface);

}  // namespace engine
