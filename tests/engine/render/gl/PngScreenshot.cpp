/*
 * Saves pixel images as PNG files through SDL_image and finds the folder of the running program by
 * resolving Linux's link to its executable.
 */
#include "PngScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::Testing {

std::string WritePng(const RgbaImage& image, const std::filesystem::path& path) {
    // The signs are checked before the cast, which would turn a negative width into a huge size. A
    // 64 × 48 image must hold exactly 12288 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.bytes.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return "Not an image of " + std::to_string(image.width) + " × " +
               std::to_string(image.height) + " pixels: " + path.string();
    }
    // The surface borrows the bytes; SDL only reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.bytes.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        return std::string("No surface for the screenshot: ") + SDL_GetError();
    }
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    // An empty string means success, so callers compare the result with "".
    return written ? std::string() : "Could not write " + path.string() + ": " + IMG_GetError();
}

std::filesystem::path TestOutputFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine::Testing
