/*
 * Checks that a level id goes into its completion path unaltered, so an empty id leaves two dots
 * side by side.
 */
#include "game/model/LevelDataPaths.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelDataPaths, LevelCompletedPutsTheIdBetweenTheDotsAsItStands) {
    const struct {
        const char* id;
        const char* path;
    } cases[] = {
        {"12", "level.12.completed"},
        {"", "level..completed"},
        {"abc", "level.abc.completed"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelDataPaths::LevelCompleted(c.id), c.path) << c.id;
    }
}

}  // namespace
