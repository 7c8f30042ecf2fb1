/*
 * Checks and steps through UTF-8 text. Sanitized decodes each character in full and drops bad
 * bytes, while Length, Next and Previous only look for continuation bytes, so their results match
 * real characters only for well-formed text.
 */
#include "Utf8.h"

namespace engine::utf8 {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed character at `offset`, or 0 when there is none.
std::size_t CharacterAt(std::string_view text, std::size_t offset) {
    // The offset must lie inside the text; the loop in Sanitized ensures it.
    const auto lead = static_cast<unsigned char>(text[offset]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // A character cut off by the end of the text is refused before its missing bytes are read.
    if (offset + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!IsContinuation(byte)) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (byte & 0x3F);
    }
    // Indexed by length: the smallest code that needs that many bytes. C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kSmallest[length] || surrogate || code > 0x10FFFF) {
        return 0;
    }
    return length;
}

}  // namespace

std::string Sanitized(std::string_view text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterAt(text, at);
        if (length == 0) {
            // Skips one byte, not the length the lead announced, so a good character after a cut
            // one survives: E2 41 keeps the 41.
            ++at;
            continue;
        }
        kept.append(text.substr(at, length));
        at += length;
    }
    return kept;
}

std::size_t Length(std::string_view text) {
    std::size_t characters = 0;
    for (const char byte : text) {
        if (!IsContinuation(static_cast<unsigned char>(byte))) {
            ++characters;
        }
    }
    return characters;
}

std::size_t Next(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) {
        return text.size();
    }
    ++offset;
    while (offset < text.size() && IsContinuation(static_cast<unsigned char>(text[offset]))) {
        ++offset;
    }
    return offset;
}

std::size_t Previous(std::string_view text, std::size_t offset) {
    if (offset == 0 || text.empty()) {
        return 0;
    }
    // An offset beyond the end counts as the end, giving the start of the last character.
    offset = offset > text.size() ? text.size() : offset;
    --offset;
    while (offset > 0 && IsContinuation(static_cast<unsigned char>(text[offset]))) {
        --offset;
    }
    return offset;
}

}  // namespace engine::utf8
