#pragma once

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
    // The last piece; for the empty path an empty piece.
    PathPiece LastPiece() const { return Piece(pieceCount > 0 ? pieceCount - 1 : 0); }
    // The depth of the node that holds this path's value.
    int ParentDepth() const { return pieceCount > 0 ? pieceCount - 1 : 0; }
    // The part after the marked piece (the whole path when nothing is marked).
    Address AfterMark() const;

    std::string_view Text() const { return text.substr(start, end - start); }

private:
    // The piece that begins at `from`, up to the next dot, without a trailing marker.
    PathPiece PieceFrom(int from) const;
};

}  // namespace Skein
