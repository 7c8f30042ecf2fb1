#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

// The layout of a PNG file: the signature, then chunks (length, type, data, check sum) up to
// the end chunk "IEND".
class PngChunks {
public:
    // Whether `bytes` hold the signature and whole chunks up to and including the end chunk.
    // SDL_image's reader does not notice the end of its input (a read there leaves the
    // buffer as it was), so a chunk that claims more bytes than the file has can keep the
    // decoder reading the same bytes forever: such files are refused before decoding.
    static bool AreWhole(std::span<const std::uint8_t> bytes);

    struct Size {
        std::uint32_t width;
        std::uint32_t height;
    };
    // The size that the header chunk "IHDR", which must come first, declares; nothing when
    // it is not there. The decoder takes it on trust and allocates the pixels before it reads
    // them, so a few hundred bytes can ask for gigabytes.
    static std::optional<Size> DeclaredSize(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
