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

// Without a display that answers, SDL would fall back to drawing into memory and the game
// would run unseen; unless a driver is asked for by name, it says why in one line and ends.
TEST_F(GameRun, WithNoDisplayToShowItOnItSaysWhyAndEnds) {
    struct Case {
        const char* name;
        const char* display;  // nullptr: not set
        const char* said;
    };
    const Case cases[] = {
        {"no display set", nullptr, "No display"},
        {"a display no server answers", ":97", "\":97\" (DISPLAY)"},
    };
    UnsetVariable("SDL_VIDEODRIVER");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.display != nullptr) {
            if (std::filesystem::exists(std::string("/tmp/.X11-unix/X") + (c.display + 1))) {
                GTEST_SKIP() << "an X server listens on " << c.display << " here";
            }
            SetVariable("DISPLAY", c.display);
        }
        std::filesystem::remove(engine::UserFiles::LogFile());
        EXPECT_EQ(GameApplication::Run({.maxFrames = 2, .hiddenWindow = true}), 1);
        const std::vector<std::string> errors = LoggedErrors();
        ASSERT_EQ(errors.size(), 1u) << "one line says why";
        EXPECT_NE(errors.front().find(c.said), std::string::npos) << errors.front();
        EXPECT_FALSE(std::filesystem::exists(engine::UserFiles::SettingsDatabase()))
            << "nothing of the player's was opened";
    }
}

}  // namespace
