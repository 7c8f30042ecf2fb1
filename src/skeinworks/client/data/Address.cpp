#include "Address.h"

namespace Skein {

Address Address::Parse(std::string_view text) {
    return Parse(text, 0, static_cast<int>(text.size()));
}

Address Address::Parse(std::string_view text, int start, int end) {
    Address address;
    address.text = text;
    address.start = start;
    address.end = end;
    int piece = 0;
    for (int i = start; i < end; ++i) {
        if (text[i] == '.') {
            if (i > 0 && text[i - 1] == '^') {
                address.markedPiece = piece;
            }
            ++piece;
        }
    }
    if (!text.empty() && text.back() == '^') {
        address.markedPiece = piece;
    }
    address.pieceCount = start == end ? 0 : piece + 1;
    return address;
}

PathPiece Address::Piece(int index) const {
    if (index >= pieceCount) {
        return {text, end, end};
    }
    int from = start;
    for (int skipped = 0; skipped < index; ++from) {
        if (text[from] == '.') {
            ++skipped;
        }
    }
    return PieceFrom(from);
}

PathPiece Address::PieceAfter(const PathPiece& piece) const {
    // A piece holds no dot and ends at its dot or one before it (the marker): the next dot
    // from its end is the one that closes it.
    int dot = piece.end;
    while (dot < end && text[dot] != '.') {
        ++dot;
    }
    if (dot >= end) {
        return {text, end, end};
    }
    return PieceFrom(dot + 1);
}

PathPiece Address::PieceFrom(int from) const {
    int to = from;
    while (to < end && text[to] != '.') {
        ++to;
    }
    if (to > from && text[to - 1] == '^') {
        --to;
    }
    return {text, from, to};
}

Address Address::AfterMark() const {
    if (markedPiece < 0) {
        return *this;
    }
    return Parse(text, Piece(markedPiece + 1).start, end);
}

}  // namespace Skein
