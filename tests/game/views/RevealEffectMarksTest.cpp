#include "game/views/RevealEffectMarks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// The walk as plainly written: each spot in row order, one at a time.
struct PlainMarks {
    std::vector<bool> marks;

    RevealEffectMarks::Walk Mark(const SpotStateGrid& grid, double now,
                                 std::vector<std::int32_t>& requests) {
        marks.resize(grid.Size(), false);
        RevealEffectMarks::Walk walk;
        for (std::int32_t r = 0; r < grid.Height(); ++r) {
            for (std::int32_t c = 0; c < grid.Width(); ++c) {
                const std::size_t cell = grid.Index(r, c);
                const ConstSpotState s = grid[cell];
                if (s.showColor && !marks[cell]) {
                    if (now >= s.showColorTime) {
                        marks[cell] = true;
                        requests.push_back(static_cast<std::int32_t>(cell));
                        walk.newEffects = true;
                    } else {
                        walk.pendingReveals = true;
                    }
                } else if (!s.showColor) {
                    marks[cell] = false;
                }
            }
        }
        return walk;
    }
};

TEST(RevealEffectMarks, AgreesWithThePlainWalkFrameAfterFrame) {
    // Sizes around the eight spots the walk takes at once, and a flood that schedules,
    // shows and clears colours at random over many frames.
    const std::vector<std::pair<std::int32_t, std::int32_t>> sizes{
        {1, 1}, {7, 1}, {8, 1}, {9, 2}, {13, 7}, {16, 16}, {33, 5}};
    std::mt19937 random(11);
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        SpotStateGrid grid(width, height);
        RevealEffectMarks marks;
        PlainMarks plain;
        double now = 0;
        for (int frame = 0; frame < 60; ++frame) {
            for (const SpotState state : grid) {
                switch (random() % 8) {
                    case 0:
                        state.showColor = true;
                        state.showColorTime = now + static_cast<double>(random() % 5) * 0.05;
                        break;
                    case 1:
                        state.showColor = false;
                        break;
                    default:
                        break;
                }
            }
            now += 1.0 / 60.0;
            std::vector<std::int32_t> fast;
            std::vector<std::int32_t> expected;
            const RevealEffectMarks::Walk got = marks.Mark(grid, now, fast);
            const RevealEffectMarks::Walk want = plain.Mark(grid, now, expected);
            ASSERT_EQ(fast, expected) << "frame " << frame;
            ASSERT_EQ(got.pendingReveals, want.pendingReveals) << "frame " << frame;
            ASSERT_EQ(got.newEffects, want.newEffects) << "frame " << frame;
            for (std::size_t cell = 0; cell < grid.Size(); ++cell) {
                ASSERT_EQ(marks.IsMarked(cell), plain.marks[cell]) << "cell " << cell;
            }
        }
    }
}

TEST(RevealEffectMarks, AColourAheadIsPendingUntilItsTimeThenAskedForOnce) {
    SpotStateGrid grid(10, 3);
    const SpotState spot = grid.At(2, 9);
    spot.isRevealed = true;
    spot.showColor = true;
    spot.showColorTime = 0.5;
    RevealEffectMarks marks;
    std::vector<std::int32_t> requests;

    const RevealEffectMarks::Walk early = marks.Mark(grid, 0.4, requests);
    EXPECT_TRUE(early.pendingReveals);
    EXPECT_FALSE(early.newEffects);
    EXPECT_TRUE(requests.empty());

    const RevealEffectMarks::Walk due = marks.Mark(grid, 0.5, requests);
    EXPECT_FALSE(due.pendingReveals);
    EXPECT_TRUE(due.newEffects);
    EXPECT_EQ(requests, (std::vector<std::int32_t>{29}));

    requests.clear();
    EXPECT_FALSE(marks.Mark(grid, 0.6, requests).newEffects) << "one effect a showing";
    EXPECT_TRUE(requests.empty());

    // Hidden once, the colour asks for a new effect when it shows again.
    spot.showColor = false;
    marks.Mark(grid, 0.7, requests);
    EXPECT_FALSE(marks.IsMarked(29));
    spot.showColor = true;
    marks.Mark(grid, 0.8, requests);
    EXPECT_EQ(requests, (std::vector<std::int32_t>{29}));
}

TEST(RevealEffectMarks, MarksLastThroughAGridOfTheSameSizeOnly) {
    RevealEffectMarks marks;
    std::vector<std::int32_t> requests;
    SpotStateGrid first(4, 4);
    first.At(1, 1).showColor = true;
    marks.Mark(first, 0, requests);
    ASSERT_TRUE(marks.IsMarked(5));

    // A new level of the same size: the spot, shown there too, is not asked for again.
    SpotStateGrid same(4, 4);
    same.At(1, 1).showColor = true;
    requests.clear();
    marks.Mark(same, 0, requests);
    EXPECT_TRUE(requests.empty());

    // Another size starts from no marks.
    SpotStateGrid wider(5, 4);
    wider.At(1, 0).showColor = true;
    marks.Mark(wider, 0, requests);
    EXPECT_EQ(requests, (std::vector<std::int32_t>{5}));

    SpotStateGrid none;
    requests.clear();
    const RevealEffectMarks::Walk walk = marks.Mark(none, 0, requests);
    EXPECT_FALSE(walk.pendingReveals || walk.newEffects);
    EXPECT_FALSE(marks.IsMarked(0));
}

}  // namespace
