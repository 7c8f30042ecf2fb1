#include "game/views/RevealEffectMarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

// The walk as plainly written: each spot in row order, one at a time.
struct PlainMarks {
    std::vector<bool> marks;
    std::int32_t width = 0;

    RevealEffectMarks::Walk Mark(const SpotStateGrid& grid, double now,
                                 std::vector<std::int32_t>& requests) {
        if (grid.Width() != width || grid.Size() != marks.size()) {
            width = grid.Width();
            marks.assign(grid.Size(), false);
        }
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

// A grid in play whose colours are scheduled as the rules schedule them: each change noted
// and handed on, and each pass follows what was handed on since the last.
struct FollowedGrid {
    explicit FollowedGrid(std::int32_t width, std::int32_t height)
        : grid(std::make_shared<SpotStateGrid>(width, height)) {}

    // A new grid in play, every state cleared.
    void Replace(std::int32_t width, std::int32_t height) {
        grid = std::make_shared<SpotStateGrid>(width, height);
    }

    // The spot's colour shows from `time`, or from its earlier time if it has one.
    void Schedule(std::size_t cell, double time) {
        const SpotState state = (*grid)[cell];
        if (state.showColor && state.showColorTime <= time) {
            return;
        }
        state.isRevealed = true;
        state.showColor = true;
        state.showColorTime = time;
        changes.NoteShown(cell, time);
    }

    RevealEffectMarks::Walk Pass(double now, std::vector<std::int32_t>& requests) {
        scheduled.Add(grid, changes);
        changes.Clear();
        return marks.Mark(*grid, scheduled.Take(grid), now, requests);
    }

    std::shared_ptr<SpotStateGrid> grid;
    CellChanges changes;
    ScheduledColours scheduled;
    RevealEffectMarks marks;
};

TEST(RevealEffectMarks, AgreesWithThePlainWalkFrameAfterFrame) {
    // Sizes around the eight spots a walk takes at once, and a flood that schedules colours
    // and moves them earlier at random over many frames, with now and then a new grid of the
    // same size (a new level) or of another size.
    const std::vector<std::pair<std::int32_t, std::int32_t>> sizes{
        {1, 1}, {7, 1}, {8, 1}, {9, 2}, {13, 7}, {16, 16}, {33, 5}};
    std::mt19937 random(11);
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        FollowedGrid followed(width, height);
        PlainMarks plain;
        double now = 0;
        for (int frame = 0; frame < 120; ++frame) {
            if (frame % 40 == 39) {
                followed.Replace(width, height);
            } else if (frame == 70) {
                followed.Replace(width + 1, height);
            }
            const SpotStateGrid& grid = *followed.grid;
            for (std::size_t cell = 0; cell < grid.Size(); ++cell) {
                if (random() % 6 == 0) {
                    followed.Schedule(cell, now + static_cast<double>(random() % 8) * 0.01);
                }
            }
            now += 1.0 / 60.0;
            std::vector<std::int32_t> fast;
            std::vector<std::int32_t> expected;
            const RevealEffectMarks::Walk got = followed.Pass(now, fast);
            const RevealEffectMarks::Walk want = plain.Mark(grid, now, expected);
            std::sort(fast.begin(), fast.end());
            ASSERT_EQ(fast, expected) << "frame " << frame;
            ASSERT_EQ(got.pendingReveals, want.pendingReveals) << "frame " << frame;
            ASSERT_EQ(got.newEffects, want.newEffects) << "frame " << frame;
            for (std::size_t cell = 0; cell < grid.Size(); ++cell) {
                ASSERT_EQ(followed.marks.IsMarked(cell), plain.marks[cell]) << "cell " << cell;
            }
        }
    }
}

TEST(RevealEffectMarks, AColourAheadIsPendingUntilItsTimeThenAskedForOnce) {
    FollowedGrid followed(10, 3);
    std::vector<std::int32_t> requests;
    followed.Pass(0, requests);
    followed.Schedule(29, 0.5);

    const RevealEffectMarks::Walk early = followed.Pass(0.4, requests);
    EXPECT_TRUE(early.pendingReveals);
    EXPECT_FALSE(early.newEffects);
    EXPECT_TRUE(requests.empty());

    const RevealEffectMarks::Walk due = followed.Pass(0.5, requests);
    EXPECT_FALSE(due.pendingReveals);
    EXPECT_TRUE(due.newEffects);
    EXPECT_EQ(requests, (std::vector<std::int32_t>{29}));

    requests.clear();
    EXPECT_FALSE(followed.Pass(0.6, requests).newEffects) << "one effect a showing";
    EXPECT_TRUE(requests.empty());
}

TEST(RevealEffectMarks, AColourMovedEarlierShowsThenAndLeavesNothingPendingBehind) {
    struct Case {
        const char* name;
        bool walkedWhole;  // scheduled before the grid's first pass
    };
    for (const Case& c : {Case{"followed", false}, Case{"walked whole", true}}) {
        SCOPED_TRACE(c.name);
        FollowedGrid followed(4, 4);
        std::vector<std::int32_t> requests;
        if (!c.walkedWhole) {
            followed.Pass(0, requests);
        }
        followed.Schedule(6, 0.5);
        followed.Schedule(9, 0.5);
        if (c.walkedWhole) {
            followed.Pass(0, requests);
        }
        // Both spots of the wave move earlier, one after the other.
        followed.Schedule(6, 0.2);
        followed.Schedule(9, 0.3);
        EXPECT_TRUE(followed.Pass(0.1, requests).pendingReveals);

        const RevealEffectMarks::Walk first = followed.Pass(0.2, requests);
        EXPECT_EQ(requests, (std::vector<std::int32_t>{6}));
        EXPECT_TRUE(first.pendingReveals) << "the other spot is still ahead";

        requests.clear();
        const RevealEffectMarks::Walk second = followed.Pass(0.3, requests);
        EXPECT_EQ(requests, (std::vector<std::int32_t>{9}));
        EXPECT_FALSE(second.pendingReveals) << "their old time keeps nothing pending";

        requests.clear();
        EXPECT_FALSE(followed.Pass(0.5, requests).newEffects) << "neither is asked for again";
        EXPECT_TRUE(requests.empty());
    }
}

TEST(RevealEffectMarks, MarksLastThroughAGridOfTheSameSizeOnly) {
    RevealEffectMarks marks;
    std::vector<std::int32_t> requests;
    const ScheduledColours::Taken whole;
    SpotStateGrid first(4, 4);
    first.At(1, 1).showColor = true;
    marks.Mark(first, whole, 0, requests);
    ASSERT_TRUE(marks.IsMarked(5));

    // A new level of the same size: the spot, shown there too, is not asked for again.
    SpotStateGrid same(4, 4);
    same.At(1, 1).showColor = true;
    requests.clear();
    marks.Mark(same, whole, 0, requests);
    EXPECT_TRUE(requests.empty());

    // Without a colour there, the mark goes, and the colour asks for an effect again.
    SpotStateGrid cleared(4, 4);
    marks.Mark(cleared, whole, 0, requests);
    EXPECT_FALSE(marks.IsMarked(5));
    cleared.At(1, 1).showColor = true;
    marks.Mark(cleared, whole, 0, requests);
    EXPECT_EQ(requests, (std::vector<std::int32_t>{5}));

    // Another size starts from no marks.
    SpotStateGrid wider(5, 4);
    wider.At(1, 0).showColor = true;
    requests.clear();
    marks.Mark(wider, whole, 0, requests);
    EXPECT_EQ(requests, (std::vector<std::int32_t>{5}));

    SpotStateGrid none;
    requests.clear();
    const RevealEffectMarks::Walk walk = marks.Mark(none, whole, 0, requests);
    EXPECT_FALSE(walk.pendingReveals || walk.newEffects);
    EXPECT_FALSE(marks.IsMarked(0));
}

}  // namespace
