#include "Address.h"

#include <cstdint>
#include <cstring>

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
    int i = start;
    // Eight characters at a time while no marker is in sight: the dots are counted, and a
    // word with a '^' is left to the loop below, which sees where the markers stand.
    for (; i + 8 <= end; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if (Address::BytesEqualTo(word, '^') != 0) {
            break;
        }
        // One bit per dot, at the top of its byte: the multiply sums them into the top byte.
        piece += static_cast<int>(((Address::BytesEqualTo(word, '.') >> 7) * kOnes) >> 56);
    }
    for (; i < end; ++i) {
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

Address Address::AfterMark() const {
    if (markedPiece < 0) {
        return *this;
    }
    return Parse(text, Piece(markedPiece + 1).start, end);
}

}  // namespace Skein
