/*
 * Checks how a dotted path is cut into pieces, where its last `^` mark is found, and how pieces
 * compare and hash. One table of paths feeds two tests: the first compares the pieces with
 * written-out answers, the second walks the same paths step by step and compares each stop with a
 * lookup by index. A separate test holds the hash to its formula, worked out one character at a
 * time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "skeinworks/client/data/Address.h"

namespace Skein {
namespace {

// `markedPiece` is the index of the last marked piece, or -1 without a mark, and then `afterMark`
// is the whole path. In `a^.b^.c.d` pieces 0 and 1 are marked, the later one counts, and `c.d` is
// left. A mark at the very end leaves nothing.
struct PathCase {
    std::string path;
    std::vector<std::string> pieces;
    int markedPiece;
    std::string afterMark;

    // GoogleTest finds this by argument lookup and prints the path in failure messages in place of
    // raw bytes.
    friend void PrintTo(const PathCase& c, std::ostream* out) { *out << '"' << c.path << '"'; }
};

class AddressPieces : public ::testing::TestWithParam<PathCase> {};

TEST_P(AddressPieces, SplitsAtDotsAndFindsTheMark) {
    const PathCase& c = GetParam();
    const Address address = Address::Parse(c.path);
    // Must stop the test on a mismatch, since the loop below indexes the expected pieces by the
    // parsed count.
    ASSERT_EQ(address.pieceCount, static_cast<int>(c.pieces.size()));
    for (int i = 0; i < address.pieceCount; ++i) {
        EXPECT_EQ(address.Piece(i).Text(), c.pieces[i]) << "piece " << i;
    }
    EXPECT_EQ(address.markedPiece, c.markedPiece);
    EXPECT_EQ(address.AfterMark().Text(), c.afterMark);
    EXPECT_EQ(address.Piece(address.pieceCount).Text(), "") << "past the end";
}

TEST_P(AddressPieces, SteppingFromPieceToPieceGivesTheBoundariesOfEachLookup) {
    const Address whole = Address::Parse(GetParam().path);
    // The part after the mark starts inside the text: steps must stay within its range.
    for (const Address& address : {whole, whole.AfterMark()}) {
        PathPiece stepped = address.Piece(0);
        // Goes two stops past the last piece, so that stepping and lookup must also agree beyond
        // the end. Offsets are compared because empty pieces at different places have the same
        // text.
        for (int i = 0; i <= address.pieceCount + 1; ++i, stepped = address.PieceAfter(stepped)) {
            const PathPiece looked = address.Piece(i);
            EXPECT_EQ(stepped.start, looked.start) << "piece " << i << " of " << address.Text();
            EXPECT_EQ(stepped.end, looked.end) << "piece " << i << " of " << address.Text();
        }
    }
}

// Dots separate, so n dots make n + 1 pieces, empty ones included: eight dots give nine. Only the
// empty path has none. The mark is not part of a piece's text.
INSTANTIATE_TEST_SUITE_P(
    Paths, AddressPieces,
    ::testing::Values(
        PathCase{"", {}, -1, ""}, PathCase{"a", {"a"}, -1, "a"},
        PathCase{"game.board", {"game", "board"}, -1, "game.board"},
        PathCase{"a..b", {"a", "", "b"}, -1, "a..b"}, PathCase{".a", {"", "a"}, -1, ".a"},
        PathCase{"a.", {"a", ""}, -1, "a."}, PathCase{".", {"", ""}, -1, "."},
        PathCase{"a^.b", {"a", "b"}, 0, "b"}, PathCase{"a^.b^.c.d", {"a", "b", "c", "d"}, 1, "c.d"},
        PathCase{"a.b^", {"a", "b"}, 1, ""}, PathCase{"a^..^.b", {"a", "", "", "b"}, 2, "b"},
        // Long paths are searched eight characters at a time: dots and marks
        // before, on and after the edges of those words.
        PathCase{"content.levels.level_12.completed",
                 {"content", "levels", "level_12", "completed"},
                 -1,
                 "content.levels.level_12.completed"},
        PathCase{"abcdefgh.ijklmnop", {"abcdefgh", "ijklmnop"}, -1, "abcdefgh.ijklmnop"},
        PathCase{"abcdefg^.hijklmnopq.r", {"abcdefg", "hijklmnopq", "r"}, 0, "hijklmnopq.r"},
        PathCase{"abcdefgh^.ijklmno^.pqrstuvwxyz^", {"abcdefgh", "ijklmno", "pqrstuvwxyz"}, 2, ""},
        PathCase{"abcdefghijklmnop^", {"abcdefghijklmnop"}, 0, ""},
        PathCase{"a.bcdefghijklmnopqrstuvwxyz",
                 {"a", "bcdefghijklmnopqrstuvwxyz"},
                 -1,
                 "a.bcdefghijklmnopqrstuvwxyz"},
        PathCase{"........", {"", "", "", "", "", "", "", "", ""}, -1, "........"}),
    [](const ::testing::TestParamInfo<PathCase>& p) { return "path" + std::to_string(p.index); });

TEST(PathPiece, EqualPiecesOfDifferentTextsHashAlike) {
    const Address first = Address::Parse("x.level.y");
    const Address second = Address::Parse("level");
    // Equality goes by text: `level` starts at offset 2 in the first path and at 0 in the second.
    EXPECT_EQ(first.Piece(1), second.Piece(0));
    EXPECT_NE(first.Piece(0), second.Piece(0));
    EXPECT_EQ(PieceHash{}(first.Piece(1).Text()), PieceHash{}(second.Piece(0).Text()));
    // 17, then h * 31 + c, whatever the length (long keys are folded four characters at a
    // time).
    EXPECT_EQ(PieceHash{}("ab"), (17u * 31u + 'a') * 31u + 'b');
    // Lengths 0, 3, 4, 8 and 15 cover no group of four, exact groups, and groups with a remainder.
    for (const std::string_view text : {"", "abc", "abcd", "level_12", "selected_index\xff"}) {
        std::uint32_t expected = 17;
        for (const char c : text) {
            // Without the cast, `\xff` would add -1 instead of 255 where char is signed. The
            // 32-bit sum wraps, which is well defined for unsigned numbers.
            expected = expected * 31u + static_cast<unsigned char>(c);
        }
        EXPECT_EQ(PieceHash{}(text), expected) << text;
    }
}

}  // namespace
}  // namespace Skein
