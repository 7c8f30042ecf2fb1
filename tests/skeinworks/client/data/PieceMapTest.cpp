/*
 * Checks a text-keyed map that must find entries by hash probing and still iterate in insertion
 * order. One test stresses growth and erasure, the other the exact matching of keys and the
 * emptying of the map.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skeinworks/client/data/PieceMap.h"

namespace Skein {
namespace {

std::vector<int> ValuesInOrder(const PieceMap<int>& map) {
    std::vector<int> values;
    for (const auto& entry : map) {
        values.push_back(entry.value);
    }
    return values;
}

// Enough keys to grow the table several times, with ids like the content's that differ only
// in their last characters; erasing from the middle of probe runs must leave every other key
// reachable.
TEST(PieceMap, KeysStayFoundInInsertionOrderThroughGrowthAndErasure) {
    PieceMap<int> map;
    constexpr int kCount = 2000;
    for (int i = 0; i < kCount; ++i) {
        map.Insert("id_" + std::to_string(i), i);
    }
    std::vector<int> kept;
    for (int i = 0; i < kCount; ++i) {
        // Erases 0, 3, 6 and so on up to 1998: 667 keys go and 1333 stay.
        if (i % 3 == 0) {
            map.Erase("id_" + std::to_string(i));
        } else {
            kept.push_back(i);
        }
    }
    // Erasing an absent key must leave the size as it is.
    map.Erase("not there");
    ASSERT_EQ(map.Size(), kept.size());
    for (int i = 0; i < kCount; ++i) {
        const int* found = map.Find("id_" + std::to_string(i));
        if (i % 3 == 0) {
            EXPECT_EQ(found, nullptr) << i;
        } else {
            ASSERT_NE(found, nullptr) << i;
            EXPECT_EQ(*found, i);
        }
    }
    EXPECT_EQ(ValuesInOrder(map), kept);

    // This key was erased above, so it is inserted as a new entry instead of returning to its old
    // place at the front.
    map.Insert("id_0", -1);
    EXPECT_EQ(*map.Find("id_0"), -1);
    EXPECT_EQ(ValuesInOrder(map).back(), -1) << "a key inserted again goes to the end";
}

TEST(PieceMap, LooksUpByTheTextOnlyNotByWhatSurroundsIt) {
    PieceMap<int> map;
    map.Insert("", 1);
    map.Insert("level", 2);
    map.Insert("levels", 3);
    EXPECT_EQ(*map.Find(""), 1);
    // The view covers "level" inside a longer text and is followed by ".y", not by a terminator,
    // so the lookup has to respect the view's length.
    EXPECT_EQ(*map.Find(std::string_view("x.level.y").substr(2, 5)), 2);
    EXPECT_EQ(*map.Find("levels"), 3);
    EXPECT_EQ(map.Find("leve"), nullptr);
    EXPECT_EQ(map.Find("level_"), nullptr);

    // Taking the entries must clear the lookup table as well, or Find would still reach entries
    // the map no longer owns.
    const std::list<PieceMap<int>::Entry> taken = map.TakeEntries();
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.Find("level"), nullptr);
}

}  // namespace
}  // namespace Skein
