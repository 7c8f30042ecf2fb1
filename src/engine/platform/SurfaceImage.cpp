/*
 * Copies a surface's pixels row by row into one packed image, holding the surface lock while its
 * memory is read.
 */
#include "SurfaceImage.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

RgbaImage ImageFromSurface(SDL_Surface* surface) {
    RgbaImage image;
    image.width = surface->w;
    image.height = surface->h;
    const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * 4;
    image.bytes.resize(rowBytes * static_cast<std::size_t>(surface->h));
    SDL_LockSurface(surface);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (int row = 0; row < surface->h; ++row) {
        // The source steps by pitch, which can exceed the row: at width 3, rows hold 12 bytes
        // though pitch may be 16.
        std::memcpy(image.bytes.data() + rowBytes * static_cast<std::size_t>(row),
                    pixels + static_cast<std::ptrdiff_t>(row) * surface->pitch, rowBytes);
    }
    SDL_UnlockSurface(surface);
    return image;
}

}  // namespace engine
