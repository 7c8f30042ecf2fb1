#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameApplication.h"
#include "engine/services/UserFiles.h"

namespace {

// Runs the real game, window and frame loop included, without a display: SDL's offscreen
// video driver, and the player's folders in a temporary place.
class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() / ("tintwave-app-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (folder_ / "state").c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

private:
    std::filesystem::path folder_;
};

TEST_F(GameRun, TheMainLoopRunsAFewFramesAndEndsCleanly) {
    ASSERT_EQ(GameApplication::Run({.maxFrames = 5, .hiddenWindow = true}), 0);
    EXPECT_TRUE(std::filesystem::exists(engine::UserFiles::SettingsDatabase()))
        << "the stored settings were opened in the player's folder";

    // A clean start logs no error: every resource it needs (content, pictures, sounds) loads.
    std::ifstream log(engine::UserFiles::LogFile());
    ASSERT_TRUE(log) << "the log file was written";
    for (std::string line; std::getline(log, line);) {
        EXPECT_EQ(line.find(" error: "), std::string::npos) << line;
        EXPECT_EQ(line.find(" exception: "), std::string::npos) << line;
    }
}

}  // namespace
