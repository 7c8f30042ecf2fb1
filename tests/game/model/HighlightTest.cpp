/*
 * Separates two notions of sameness for highlights: equality, which includes the time, and
 * AreSameSpot, which looks at row and column only. The hash must agree with equality for unordered
 * sets to work.
 */
#include "game/model/Highlight.h"

#include <gtest/gtest.h>

#include <functional>
#include <unordered_set>

namespace {

struct HighlightPair {
    const char* name;
    Highlight a;
    Highlight b;
    bool equal;
    bool sameSpot;
};

// Times are compared without a tolerance, so 0.1 and the next double above it differ.
TEST(Highlight, EqualityComparesTheTimeAndAreSameSpotDoesNot) {
    const HighlightPair cases[] = {
        {"same spot and time", {1, 2, 0.5}, {1, 2, 0.5}, true, true},
        {"same spot, other time", {1, 2, 0.5}, {1, 2, 0.6}, false, true},
        {"times one step of a double apart", {1, 2, 0.1}, {1, 2, 0.10000000000000002}, false, true},
        {"row and column swapped", {1, 2, 0.5}, {2, 1, 0.5}, false, false},
        {"other row", {0, 2, 0.5}, {1, 2, 0.5}, false, false},
        {"zero and negative zero times", {3, 4, 0.0}, {3, 4, -0.0}, true, true},
    };
    for (const HighlightPair& pair : cases) {
        EXPECT_EQ(pair.a == pair.b, pair.equal) << pair.name;
        EXPECT_EQ(pair.a.AreSameSpot(pair.b), pair.sameSpot) << pair.name;
        EXPECT_EQ(pair.b.AreSameSpot(pair.a), pair.sameSpot) << pair.name << ", swapped";
        if (pair.equal) {
            // Zero and negative zero compare equal but differ in their bits, so a hash of the raw
            // bytes would break this rule.
            EXPECT_EQ(std::hash<Highlight>{}(pair.a), std::hash<Highlight>{}(pair.b)) << pair.name;
        }
    }
}

// Six entries leave four: the repeated {1, 2, 0.5} and the negative zero time are dropped.
TEST(Highlight, HashedSetsKeepOneOfEqualHighlightsAndBothOfOneSpotAtTwoTimes) {
    const std::unordered_set<Highlight> set = {{1, 2, 0.5}, {1, 2, 0.5}, {1, 2, 0.6},
                                               {2, 1, 0.5}, {3, 4, 0.0}, {3, 4, -0.0}};
    EXPECT_EQ(set.size(), 4u);
    EXPECT_TRUE(set.contains({1, 2, 0.6}));
    EXPECT_FALSE(set.contains({1, 2, 0.7}));
}

}  // namespace
