#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "PathPiece.h"

namespace Skein {

// A parsed dotted path: an index into the caller's text, copied freely and never allocated.
// Pieces are the texts between dots: "a..b" has three pieces (the middle one empty), ".a"
// and "a." have two, "" has none. A piece ending in '^' is marked: listeners and link
// sources are then resolved from the node of the last marked piece, and the marker is not
// part of the piece's text.
struct Address {
    std::string_view text;
    int start = 0;
    int end = 0;
    int pieceCount = 0;
    int markedPiece = -1;

    static Address Parse(std::string_view text);
    static Address Parse(std::string_view text, int start, int end);

    // Piece i; for i >= pieceCount an empty piece at the end. It scans from the start: loops
    // over the pieces step with PieceAfter instead, so that they stay linear in the length.
    PathPiece Piece(int index) const;
    // The piece after `piece`, a piece of this address; after the last piece an empty piece
    // at the end, as Piece gives.
    PathPiece PieceAfter(const PathPiece& piece) const;
    // Piece(0) and PieceAfter, in place.
    void LoadFirstPiece(PathPiece& piece) const;
    void StepForward(PathPiece& piece) const;
    // The last piece; for the empty path an empty piece.
    PathPiece LastPiece() const { return Piece(pieceCount > 0 ? pieceCount - 1 : 0); }
    // The depth of the node that holds this path's value.
    int ParentDepth() const { return pieceCount > 0 ? pieceCount - 1 : 0; }
    // The part after the marked piece (the whole path when nothing is marked).
    Address AfterMark() const;

    std::string_view Text() const { return text.substr(start, end - start); }

    static constexpr std::uint64_t kOnes = 0x0101010101010101u;
    // The top bit of every byte of `word` that equals `byte`, and nothing else (no borrow
    // from one byte into the next).
    static std::uint64_t BytesEqualTo(std::uint64_t word, char byte) {
        constexpr std::uint64_t kLow7 = kOnes * 0x7F;
        const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(byte));
        return ~(((x & kLow7) + kLow7) | x | kLow7);
    }

private:
    // Makes `piece` the piece that begins at `from`, up to the next dot, without a trailing
    // marker.
    void Cut(PathPiece& piece, int from) const;
};

// Inline, and stepping in place: a walk along a path keeps its piece in registers or in one
// place, never copied field by field into a temporary and read back whole (which stalls).
inline PathPiece Address::Piece(int index) const {
    PathPiece piece{text, end, end};
    if (index < pieceCount) {
        int from = start;
        for (int skipped = 0; skipped < index; ++from) {
            if (text[from] == '.') {
                ++skipped;
            }
        }
        Cut(piece, from);
    }
    return piece;
}

inline void Address::LoadFirstPiece(PathPiece& piece) const {
    piece.text = text;
    if (pieceCount > 0) {
        Cut(piece, start);
    } else {
        piece.start = end;
        piece.end = end;
    }
}

inline PathPiece Address::PieceAfter(const PathPiece& piece) const {
    PathPiece next = piece;
    StepForward(next);
    return next;
}

inline void Address::StepForward(PathPiece& piece) const {
    // A piece holds no dot and ends at its dot or one before it (the marker): the next dot
    // from its end is the one that closes it.
    int dot = piece.end;
    while (dot < end && text[dot] != '.') {
        ++dot;
    }
    if (dot >= end) {
        piece.start = end;
        piece.end = end;
        return;
    }
    Cut(piece, dot + 1);
}

inline void Address::Cut(PathPiece& piece, int from) const {
    static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");
    // Eight characters at a time; the last word of the range is read overlapping the one
    // before, from the end, so that short tails need no loop either.
    int to = from;
    while (to < end) {
        const int at = to + 8 <= end ? to : end - 8;
        if (at < 0) {
            while (to < end && text[to] != '.') {
                ++to;
            }
            break;
        }
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        // Bytes before `to` (the overlap) were searched already.
        const std::uint64_t dots = BytesEqualTo(word, '.') & (~std::uint64_t{0} << (8 * (to - at)));
        if (dots != 0) {
            to = at + std::countr_zero(dots) / 8;
            break;
        }
        to = at + 8;
    }
    if (to > from && text[to - 1] == '^') {
        --to;
    }
    piece.start = from;
    piece.end = to;
}

}  // namespace Skein
