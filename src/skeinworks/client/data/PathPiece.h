#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Skein {

// The hash of a piece's characters: 17, then h * 31 + c for every character (wrapping).
// Four characters are folded at a time (h * 31^4 + c0 * 31^3 + c1 * 31^2 + c2 * 31 + c3):
// the same value, without a chain of one multiply-add per character.
struct PieceHash {
    static constexpr std::uint32_t kEmpty = 17;
    static std::uint32_t Of(const char* text, std::size_t size) {
        auto c = [text](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(text[i]));
        };
        std::uint32_t hash = kEmpty;
        std::size_t i = 0;
        for (; i + 4 <= size; i += 4) {
            hash = hash * (31u * 31u * 31u * 31u) + c(i) * (31u * 31u * 31u) +
                   c(i + 1) * (31u * 31u) + c(i + 2) * 31u + c(i + 3);
        }
        for (; i < size; ++i) {
            hash = hash * 31u + c(i);
        }
        return hash;
    }
    std::size_t operator()(std::string_view text) const { return Of(text.data(), text.size()); }
};

// One piece of a dotted path: a range of the caller's text, never a copy of it.
struct PathPiece {
    std::string_view text;  // the whole path
    int start = 0;
    int end = 0;  // one past the last character

    std::string_view Text() const {
        return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    }
    bool operator==(const PathPiece& other) const { return Text() == other.Text(); }
};

}  // namespace Skein
