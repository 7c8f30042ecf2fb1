#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(Mathf, RoundToIntSendsHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        std::int32_t rounded;
    };
    const float beyondInt = 3.0e9f;
    for (const Case& c : {
             Case{2.5f, 2},
             Case{3.5f, 4},
             Case{-0.5f, 0},
             Case{-1.5f, -2},
             Case{-2.5f, -2},
             Case{0.49999997f, 0},  // the float just below a half is not a half
             Case{2.50000024f, 3},  // nor is the one just above
             Case{-2.6f, -3},
             Case{8388609.0f, 8388609},  // whole floats stay as they are
             Case{-2147483648.0f, -2147483647 - 1},
             Case{beyondInt, Mathf::kNoInteger},
             Case{-beyondInt, Mathf::kNoInteger},
             Case{std::numeric_limits<float>::infinity(), Mathf::kNoInteger},
             Case{std::nanf(""), Mathf::kNoInteger},
         }) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
    }
}

}  // namespace
}  // namespace engine
