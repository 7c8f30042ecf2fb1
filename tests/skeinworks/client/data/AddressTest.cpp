#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skeinworks/client/data/Address.h"

namespace Skein {
namespace {

struct PathCase {
    std::string path;
    std::vector<std::string> pieces;
    int markedPiece;
    std::string afterMark;

    friend void PrintTo(const PathCase& c, std::ostream* out) { *out << '"' << c.path << '"'; }
};

class AddressPieces : public ::testing::TestWithParam<PathCase> {};

TEST_P(AddressPieces, SplitsAtDotsAndFindsTheMark) {
    const PathCase& c = GetParam();
    const Address address = Address::Parse(c.path);
    ASSERT_EQ(address.pieceCount, static_cast<int>(c.pieces.size()));
    for (int i = 0; i < address.pieceCount; ++i) {
        EXPECT_EQ(address.Piece(i).Text(), c.pieces[i]) << "piece " << i;
    }
    EXPECT_EQ(address.markedPiece, c.markedPiece);
    EXPECT_EQ(address.AfterMark().Text(), c.afterMark);
    EXPECT_EQ(address.Piece(address.pieceCount).Text(), "") << "past the end";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, AddressPieces,
    ::testing::Values(PathCase{"", {}, -1, ""}, PathCase{"a", {"a"}, -1, "a"},
                      PathCase{"game.board", {"game", "board"}, -1, "game.board"},
                      PathCase{"a..b", {"a", "", "b"}, -1, "a..b"},
                      PathCase{".a", {"", "a"}, -1, ".a"}, PathCase{"a.", {"a", ""}, -1, "a."},
                      PathCase{".", {"", ""}, -1, "."},
                      PathCase{"a^.b", {"a", "b"}, 0, "b"},
                      PathCase{"a^.b^.c.d", {"a", "b", "c", "d"}, 1, "c.d"},
                      PathCase{"a.b^", {"a", "b"}, 1, ""}),
    [](const ::testing::TestParamInfo<PathCase>& p) { return "path" + std::to_string(p.index); });

TEST(PathPiece, EqualPiecesOfDifferentTextsHashAlike) {
    const Address first = Address::Parse("x.level.y");
    const Address second = Address::Parse("level");
    EXPECT_EQ(first.Piece(1), second.Piece(0));
    EXPECT_NE(first.Piece(0), second.Piece(0));
    EXPECT_EQ(PieceHash{}(first.Piece(1).Text()), PieceHash{}(second.Piece(0).Text()));
    // 17, then h * 31 + c.
    EXPECT_EQ(PieceHash{}("ab"), (17u * 31u + 'a') * 31u + 'b');
}

}  // namespace
}  // namespace Skein
