/*
 * Checks a PNG's outer structure and reads its declared size straight from the bytes, without
 * decoding or verifying check sums. Both functions skip the signature first and read lengths
 * through one big-endian helper; neither keeps state, so they can be called in either order.
 */
#include "PngChunks.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 4> kEndType = {'I', 'E', 'N', 'D'};
constexpr std::array<std::uint8_t, 4> kHeaderType = {'I', 'H', 'D', 'R'};
constexpr std::uint32_t kHeaderLength = 13;
// Length, type and check sum around a chunk's data.
constexpr std::size_t kChunkFrame = 12;
// The format's own limit on a chunk's length.
constexpr std::uint32_t kMaxChunkLength = 0x7FFFFFFFu;

// Needs at least four bytes. 00 00 00 0D gives 13.
std::uint32_t ReadBigEndian(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

}  // namespace

bool PngChunks::AreWhole(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kSignature.size() ||
        !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
        return false;
    }
    std::span<const std::uint8_t> rest = bytes.subspan(kSignature.size());
    while (rest.size() >= kChunkFrame) {
        const std::uint32_t length = ReadBigEndian(rest.first(4));
        // The loop condition keeps the subtraction from wrapping. With 20 bytes left, a length of
        // 8 just fits and 9 is refused.
        if (length > kMaxChunkLength || length > rest.size() - kChunkFrame) {
            return false;
        }
        const std::span<const std::uint8_t> type = rest.subspan(4, 4);
        // Reached after the length check, so the end chunk itself is whole; bytes after it are
        // ignored.
        if (std::equal(kEndType.begin(), kEndType.end(), type.begin())) {
            return true;
        }
        rest = rest.subspan(kChunkFrame + length);
    }
    return false;
}

std::optional<PngChunks::Size> PngChunks::DeclaredSize(std::span<const std::uint8_t> bytes) {
    // 8 + 8 + 13 = 29 bytes: the header's check sum is not required here.
    const std::size_t headerEnd = kSignature.size() + 8 + kHeaderLength;
    if (bytes.size() < headerEnd) {
        return std::nullopt;
    }
    const std::span<const std::uint8_t> chunk = bytes.subspan(kSignature.size());
    if (ReadBigEndian(chunk.first(4)) != kHeaderLength ||
        !std::equal(kHeaderType.begin(), kHeaderType.end(), chunk.begin() + 4)) {
        return std::nullopt;
    }
    return Size{ReadBigEndian(chunk.subspan(8, 4)), ReadBigEndian(chunk.subspan(12, 4))};
}

}  // namespace engine
