#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameRun.h"
#include "app/GameApplication.h"
#include "engine/services/UserFiles.h"

namespace {

using AppTesting::GameRun;

TEST_F(GameRun, TheMainLoopRunsAFewFramesAndEndsCleanly) {
    ASSERT_EQ(GameApplication::Run({.maxFrames = 5, .hiddenWindow = true}), 0);
    EXPECT_TRUE(std::filesystem::exists(engine::UserFiles::SettingsDatabase()))
        << "the stored settings were opened in the player's folder";

    // A clean start logs no error: every resource it needs (content, pictures, sounds) loads.
    ASSERT_TRUE(std::filesystem::exists(engine::UserFiles::LogFile())) << "the log was written";
    EXPECT_EQ(LoggedErrors(), std::vector<std::string>{});
}

TEST_F(GameRun, WithoutADisplayNorADriverAskedForItSaysSoAndEnds) {
    UnsetVariable("SDL_VIDEODRIVER");
    EXPECT_EQ(GameApplication::Run({.maxFrames = 2, .hiddenWindow = true}), 1);
    const std::vector<std::string> errors = LoggedErrors();
    ASSERT_EQ(errors.size(), 1u) << "one line says why";
    EXPECT_NE(errors.front().find("No display"), std::string::npos) << errors.front();
    EXPECT_FALSE(std::filesystem::exists(engine::UserFiles::SettingsDatabase()))
        << "nothing of the player's was opened";
}

// SDL would fall back to drawing into memory when the display named cannot be reached; the
// game says which display it could not reach and ends instead of running unseen.
TEST_F(GameRun, WithADisplayThatNoServerAnswersItNamesItAndEnds) {
    if (std::filesystem::exists("/tmp/.X11-unix/X97")) {
        GTEST_SKIP() << "an X server listens on :97 here";
    }
    UnsetVariable("SDL_VIDEODRIVER");
    SetVariable("DISPLAY", ":97");
    EXPECT_EQ(GameApplication::Run({.maxFrames = 2, .hiddenWindow = true}), 1);
    const std::vector<std::string> errors = LoggedErrors();
    ASSERT_EQ(errors.size(), 1u) << "one line says why";
    EXPECT_NE(errors.front().find("\":97\" (DISPLAY)"), std::string::npos) << errors.front();
    EXPECT_FALSE(std::filesystem::exists(engine::UserFiles::SettingsDatabase()))
        << "nothing of the player's was opened";
}

}  // namespace
