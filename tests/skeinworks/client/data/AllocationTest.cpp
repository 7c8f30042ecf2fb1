/*
 * Replaces the global allocation functions with counting ones and checks that parsing a path and
 * reading numbers or shared objects from a store allocate nothing. A test takes the difference of
 * the counter around the measured work, so its setup may allocate but has to stay outside.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "skeinworks/client/data/DataStore.h"

// Counts every allocation of the process; tests read the count around the work they check.
namespace {
// A plain integer, so a count is meaningful only while no other thread allocates.
std::size_t allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for size 0, which would look like a failure here, so one byte is
    // requested.
    if (void* memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
// The sized form is replaced too, so that memory from malloc goes back through free whichever form
// is chosen.
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Skein {
namespace {

struct Board {
    int width = 3;
};

template <class Work>
std::size_t AllocationsOf(Work&& work) {
    const std::size_t before = allocations;
    work();
    return allocations - before;
}

TEST(DataStoreAllocations, ParsingAPathAllocatesNothing) {
    const std::string path = "content.levels.level_12.completed";
    int pieces = 0;
    EXPECT_EQ(AllocationsOf([&] {
                  const Address address = Address::Parse(path);
                  for (int i = 0; i < address.pieceCount; ++i) {
                      pieces += static_cast<int>(address.Piece(i).Text().size());
                  }
              }),
              0u);
    // 7 + 6 + 8 + 9 characters: proof that the measured loop really visited the four pieces.
    EXPECT_EQ(pieces, 30);
}

TEST(DataStoreAllocations, ReadingANumberOrASharedObjectAllocatesNothing) {
    DataStore store("allocations");
    store.Set("game.score", 42);
    store.Set("game.volume", 0.5f);
    store.Set("game.board", std::make_shared<Board>());
    int score = 0;
    float volume = 0;
    std::shared_ptr<Board> board;
    // Copying a shared_ptr out only raises its reference count, so the object read needs no memory
    // either.
    EXPECT_EQ(AllocationsOf([&] {
                  score = store.Get<int>("game.score");
                  volume = store.Get<float>("game.volume");
                  board = store.Get<std::shared_ptr<Board>>("game.board");
              }),
              0u);
    EXPECT_EQ(score, 42);
    EXPECT_EQ(volume, 0.5f);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->width, 3);
}

}  // namespace
}  // namespace Skein
