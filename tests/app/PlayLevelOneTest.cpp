#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"
#include "MousePlayer.h"
#include "app/GameApplication.h"

namespace {

using AppTesting::GameRun;
using AppTesting::MousePlayer;

// The shipped game, started as a new player would, played with the mouse alone through
// SDL's event queue until the first level is won.
TEST_F(GameRun, APlayerWinsTheFirstLevelWithTheMouseAlone) {
    MousePlayer player;
    const int exit = GameApplication::Run(
        {.maxFrames = 20000, .hiddenWindow = true, .beforeFrame = [&player] { player(); }});
    ASSERT_EQ(exit, 0);
    EXPECT_EQ(player.stuck, "");
    EXPECT_TRUE(player.won) << "after " << player.guesses << " guesses";
    EXPECT_TRUE(player.winScreenShown);
    EXPECT_GT(player.guesses, 0);
    EXPECT_GT(player.wheelPicks, 0) << "colours were picked on the wheel";
    EXPECT_GT(player.drags, 0);
    EXPECT_GT(player.scrolls, 0);
    EXPECT_EQ(LoggedErrors(), std::vector<std::string>{});
}

}  // namespace
