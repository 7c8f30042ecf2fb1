/*
 * Checks how scheduled colours pass from the code that sets them to the code that takes them. Add
 * notes shown cells against a grid, and Take returns what was noted since the last take. When that
 * list can't be relied on, Take sets `whole` and leaves the list empty, which tells the caller to
 * walk the entire grid. The first Take of a grid starts following it.
 */
#include "game/controllers/ScheduledColours.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

std::vector<std::int32_t> Cells(const ScheduledColours::Taken& taken) {
    std::vector<std::int32_t> cells;
    for (const CellChanges::Shown& shown : taken.shown) {
        cells.push_back(shown.cell);
    }
    return cells;
}

CellChanges Shown(std::initializer_list<std::int32_t> cells, double time = 1) {
    CellChanges changes;
    for (const std::int32_t cell : cells) {
        changes.NoteShown(static_cast<std::size_t>(cell), time);
    }
    return changes;
}

TEST(ScheduledColours, AFollowedGridHandsOnItsColoursAndAnyOtherIsWalkedWhole) {
    const auto grid = std::make_shared<SpotStateGrid>(3, 2);
    ScheduledColours scheduled;
    EXPECT_TRUE(scheduled.Take(grid).whole) << "a grid not followed until now";

    scheduled.Add(grid, Shown({4, 1}));
    // Cell 1 is noted a second time with an earlier time. Entries are not merged, so the list
    // reads 4, 1, 1 and its last time is 0.5.
    scheduled.Add(grid, Shown({1}, 0.5));
    const ScheduledColours::Taken taken = scheduled.Take(grid);
    EXPECT_FALSE(taken.whole);
    EXPECT_EQ(Cells(taken), (std::vector<std::int32_t>{4, 1, 1})) << "in the order set";
    EXPECT_EQ(taken.shown.back().time, 0.5);
    EXPECT_TRUE(Cells(scheduled.Take(grid)).empty()) << "each colour once";

    // The grid in play is replaced: what was noted for it is walked.
    const auto next = std::make_shared<SpotStateGrid>(3, 2);
    scheduled.Add(next, Shown({2}));
    const ScheduledColours::Taken replaced = scheduled.Take(next);
    EXPECT_TRUE(replaced.whole);
    EXPECT_TRUE(replaced.shown.empty());
    // A colour is pending for `next`, but the take asks for the first grid, which stopped being
    // followed when `next` was taken.
    scheduled.Add(next, Shown({3}));
    EXPECT_TRUE(scheduled.Take(grid).whole) << "the old grid again";
}

TEST(ScheduledColours, MoreColoursThanTheGridHasCellsBetweenTwoTakesAskForAWalk) {
    const auto grid = std::make_shared<SpotStateGrid>(2, 2);
    ScheduledColours scheduled;
    scheduled.Take(grid);
    scheduled.Add(grid, Shown({0, 1, 2}));
    // Entries are counted, not distinct cells: 3 + 2 = 5 passes the 2 x 2 = 4 cells, although cell
    // 0 is there twice.
    scheduled.Add(grid, Shown({3, 0}));
    const ScheduledColours::Taken taken = scheduled.Take(grid);
    EXPECT_TRUE(taken.whole);
    EXPECT_TRUE(taken.shown.empty());

    scheduled.Add(grid, Shown({1}));
    EXPECT_EQ(Cells(scheduled.Take(grid)), (std::vector<std::int32_t>{1})) << "followed again";
}

}  // namespace
