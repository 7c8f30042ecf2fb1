#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Skein {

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

// The hash of a piece's characters: 17, then h * 31 + c for every character (wrapping).
struct PieceHash {
    std::size_t operator()(std::string_view text) const {
        std::uint32_t hash = 17;
        for (char c : text) {
            hash = hash * 31u + static_cast<unsigned char>(c);
        }
        return hash;
    }
};

}  // namespace Skein
