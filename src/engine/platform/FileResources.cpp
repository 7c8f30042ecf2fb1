/*
 * Finds resources under the root folder and returns their bytes, or decoded pixels for images,
 * with failures as error texts in the result. Text and video share one path: check the name, find
 * the file by its extensions, read it whole. Images take the same first steps, then pass the
 * checks of PngChunks before SDL_image sees them, and end as an RgbaImage. Nothing is cached, so a
 * repeated load reads the file again.
 */
#include "FileResources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "PngChunks.h"
#include "SurfaceImage.h"
#include "engine/services/FileText.h"
#include "engine/services/ResourcePaths.h"

namespace engine {
namespace {

std::string Quoted(std::string_view path) {
    return "\"" + std::string(path) + "\"";
}

// The whole file, or an error text with the system's reason; `kind` is "text" or "video".
LoadResult<std::string> ReadFile(const std::filesystem::path& file, std::string_view kind,
                                 std::string_view path) {
    std::optional<std::string> text = ReadFileText(file);
    if (!text) {
        return LoadResult<std::string>::Failure("cannot read " + std::string(kind) + " resource " +
                                                Quoted(path) + " (" + file.string() +
                                                "): " + std::strerror(errno));
    }
    return LoadResult<std::string>::Success(std::move(*text));
}

using SurfacePointer = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

}  // namespace

FileResources::FileResources(std::filesystem::path root) : root_(std::move(root)) {}

LoadResult<std::string> FileResources::LoadText(std::string_view path) const {
    return LoadBytes("text", path, kTextExtensions);
}

LoadResult<std::string> FileResources::LoadVideo(std::string_view path) const {
    return LoadBytes("video", path, kVideoExtensions);
}

LoadResult<std::string> FileResources::LoadBytes(
    std::string_view kind, std::string_view path,
    std::span<const std::string_view> extensions) const {
    // The name is checked before it is joined to the root, so a refused one never reaches the file
    // system.
    if (!ResourcePaths::IsResourcePath(path)) {
        return LoadResult<std::string>::Failure(ResourcePaths::NotAPath(kind, path));
    }
    // FindFile fills this with what it tried, for the error text below.
    std::string lookedFor;
    if (const std::optional<std::filesystem::path> file =
            ResourcePaths::FindFile(root_, path, extensions, lookedFor)) {
        return ReadFile(*file, kind, path);
    }
    return LoadResult<std::string>::Failure("no " + std::string(kind) + " resource " +
                                            Quoted(path) + " (looked for " + lookedFor + ")");
}

LoadResult<RgbaImage> FileResources::LoadImage(std::string_view path) const {
    if (!ResourcePaths::IsResourcePath(path)) {
        return LoadResult<RgbaImage>::Failure(ResourcePaths::NotAPath("image", path));
    }
    std::string lookedFor;
    // The single extension is passed as a span of one element.
    const std::optional<std::filesystem::path> found =
        ResourcePaths::FindFile(root_, path, {&kImageExtension, 1}, lookedFor);
    if (!found) {
        return LoadResult<RgbaImage>::Failure("no image resource " + Quoted(path) +
                                              " (looked for " + lookedFor + ")");
    }
    const std::filesystem::path& file = *found;
    const auto refuse = [&](std::string_view reason) {
        return LoadResult<RgbaImage>::Failure("cannot read image resource " + Quoted(path) + " (" +
                                              file.string() + "): " + std::string(reason));
    };
    // SDL_image reports through SDL's own error text, so this serves the decoder's failures as
    // well as SDL's.
    const auto fail = [&] { return refuse(SDL_GetError()); };
    const std::optional<std::string> bytes = ReadFileText(file);
    if (!bytes) {
        return refuse(std::strerror(errno));
    }
    const std::span<const std::uint8_t> png(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                            bytes->size());
    // SDL's memory stream takes its size as an int, so a larger file is refused before the cast
    // below could change its value.
    if (png.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        !PngChunks::AreWhole(png)) {
        return refuse(
            "not a whole PNG file (a chunk runs past the end, or the end chunk is "
            "missing)");
    }
    // Widening to 64 bits comes before the product: 65536 x 65536 would wrap to 0 in 32 bits and
    // pass. A picture of 5000 x 4000 makes 20000000 pixels, over the limit of 16777216, and is
    // refused. Without a readable header the decoder decides.
    if (const std::optional<PngChunks::Size> size = PngChunks::DeclaredSize(png);
        size && std::uint64_t{size->width} * size->height > kMaxImagePixels) {
        return refuse("a picture of " + std::to_string(size->width) + " x " +
                      std::to_string(size->height) + " pixels, more than " +
                      std::to_string(kMaxImagePixels) + " in all");
    }
    // The stream reads straight from `bytes` without a copy, so `bytes` must live until the
    // decoding is done.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!stream) {
        return fail();
    }
    SurfacePointer decoded(IMG_LoadPNG_RW(stream), &SDL_FreeSurface);
    // The loader leaves the stream open; closing it before the null check covers both outcomes.
    SDL_RWclose(stream);
    if (!decoded) {
        return fail();
    }
    // RGBA32 means the bytes R, G, B, A in memory on any byte order.
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        // A plain conversion: no blending, a colour key becomes alpha 0.
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!decoded) {
            return fail();
        }
    }
    return LoadResult<RgbaImage>::Success(ImageFromSurface(decoded.get()));
}

}  // namespace engine
