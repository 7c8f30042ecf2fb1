#include "MessageHeader.h"

#include <cassert>

namespace Skein::ServerObjects {

namespace {

constexpr std::size_t kOneByteTypeLimit = 0x80;
constexpr std::size_t kTwoByteTypeLimit = 0x4000;
constexpr std::uint8_t kLongFlag = 0x80;      // set: two or four bytes
constexpr std::uint8_t kFourByteFlag = 0x40;  // with kLongFlag: four bytes
constexpr std::uint8_t kNumberBits = 0x3F;    // what the first byte of a long header holds

std::uint8_t Byte(std::uint32_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace

MessageHeaderWidth MessageHeader::WidthFor(std::size_t typeCount) {
    assert(typeCount <= std::size_t{kMaxNumber} + 1 &&
           "MessageHeader::WidthFor: more types than a header can number");
    if (typeCount < kOneByteTypeLimit) {
        return MessageHeaderWidth::OneByte;
    }
    return typeCount < kTwoByteTypeLimit ? MessageHeaderWidth::TwoBytes
                                         : MessageHeaderWidth::FourBytes;
}

void MessageHeader::Write(std::uint32_t number, MessageHeaderWidth width,
                          std::vector<std::uint8_t>& out) {
    switch (width) {
        case MessageHeaderWidth::OneByte:
            assert(number < kOneByteTypeLimit && "MessageHeader::Write: number too wide");
            out.push_back(Byte(number));
            break;
        case MessageHeaderWidth::TwoBytes:
            assert(number < kTwoByteTypeLimit && "MessageHeader::Write: number too wide");
            out.push_back(Byte(kLongFlag | (number >> 8)));
            out.push_back(Byte(number));
            break;
        case MessageHeaderWidth::FourBytes:
            assert(number <= kMaxNumber && "MessageHeader::Write: number too wide");
            out.push_back(Byte(kLongFlag | kFourByteFlag | (number >> 24)));
            out.push_back(Byte(number >> 16));
            out.push_back(Byte(number >> 8));
            out.push_back(Byte(number));
            break;
    }
}

std::size_t MessageHeader::LengthOf(std::uint8_t firstByte) {
    if ((firstByte & kLongFlag) == 0) {
        return 1;
    }
    return (firstByte & kFourByteFlag) != 0 ? 4 : 2;
}

std::uint32_t MessageHeader::ReadNumber(std::span<const std::uint8_t> header) {
    assert(!header.empty() && header.size() == LengthOf(header[0]) &&
           "MessageHeader::ReadNumber: not one whole header");
    if (header.size() == 1) {
        return header[0];
    }
    std::uint32_t number = header[0] & kNumberBits;
    for (std::size_t i = 1; i < header.size(); ++i) {
        number = (number << 8) | header[i];
    }
    return number;
}

}  // namespace Skein::ServerObjects
