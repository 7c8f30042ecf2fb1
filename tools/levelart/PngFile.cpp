/*
 * Saves an RGBA image as a PNG by wrapping a copy of its bytes in an SDL surface and letting
 * SDL_image encode it; a failure in either step becomes a LevelArtError.
 */
#include "PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "LevelArtError.h"

namespace levelart {

void WritePng(const engine::RgbaImage& image, const std::filesystem::path& file) {
    assert(image.width > 0 && image.height > 0 &&
           image.bytes.size() == static_cast<std::size_t>(image.width) * image.height * 4 &&
           "WritePng: the bytes do not fit the size");
    // SDL wants writable pixels even for a surface it only reads.
    std::vector<std::uint8_t> pixels = image.bytes;
    // The surface borrows the pixels without owning them. They are declared first and so destroyed
    // after it. RGBA32 names the byte order R, G, B, A on machines of either endianness.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw LevelArtError(file.string() + ": cannot write the picture: " + SDL_GetError());
    }
}

}  // namespace levelart
