#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Skein::ServerObjects {

// The number of bytes a writer spends on the type-number header.
enum class MessageHeaderWidth : std::uint8_t { OneByte = 1, TwoBytes = 2, FourBytes = 4 };

// The type-number header in front of every framed message. Its first byte announces its
// width (top bit clear: one byte; top two bits set: four bytes; otherwise two bytes), so a
// reader needs no setting of its own. The number follows big-endian in the remaining bits.
class MessageHeader {
public:
    static constexpr std::uint32_t kMaxNumber = 0x3FFFFFFF;

    // The narrowest width that holds every number below `typeCount` (at most kMaxNumber + 1).
    static MessageHeaderWidth WidthFor(std::size_t typeCount);
    // Appends `number`, which must fit `width`, to `out`.
    static void Write(std::uint32_t number, MessageHeaderWidth width,
                      std::vector<std::uint8_t>& out);
    // The length, in bytes, of a header that starts with `firstByte`.
    static std::size_t LengthOf(std::uint8_t firstByte);
    // The number in `header`, which holds exactly LengthOf(header[0]) bytes.
    static std::uint32_t ReadNumber(std::span<const std::uint8_t> header);
};

}  // namespace Skein::ServerObjects
