#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelContentTest.h"
#include "engine/services/MemoryConsole.h"
#include "game/controllers/level/LevelController.h"

namespace {

class LevelCompletion : public LevelTesting::LevelContentTest {};

TEST_F(LevelCompletion, ACompletedLevelStaysCompletedInTheNextRun) {
    LevelController& controller = AddController();
    EXPECT_FALSE(controller.IsLevelComplete("2"));
    controller.SetLevelCompleted("2");
    EXPECT_TRUE(controller.IsLevelComplete("2"));
    EXPECT_FALSE(controller.IsLevelComplete("1"));
    EXPECT_EQ(Saved("level.2.completed"), "True");
    EXPECT_EQ(
        console->Lines(),
        (std::vector<engine::MemoryConsole::Line>{{engine::LogLevel::Info, "Level 2 completed."}}));

    Restart();
    LevelController& next = AddController();
    EXPECT_TRUE(next.IsLevelComplete("2"));
    EXPECT_FALSE(next.IsLevelComplete("1"));
    EXPECT_EQ(Saved("level.2.completed"), "True");
}

TEST_F(LevelCompletion, ALevelWithoutAStoredFlagIsCompletedForThisRunOnly) {
    LevelController& controller = AddController();
    controller.SetLevelCompleted("9");
    EXPECT_TRUE(controller.IsLevelComplete("9"));
    EXPECT_EQ(Saved("level.9.completed"), "<absent>");

    Restart();
    EXPECT_FALSE(AddController().IsLevelComplete("9"));
}

TEST_F(LevelCompletion, AStoredFlagThatIsNoBooleanReadsAsNotCompletedAndIsKept) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"True", true}, {"true", true}, {"False", false}, {"", false}, {"finished", false},
    };
    for (const auto& [saved, complete] : cases) {
        settings->SetString("SETTING_level.3.completed", saved);
        Restart();
        EXPECT_EQ(AddController().IsLevelComplete("3"), complete) << '"' << saved << '"';
        EXPECT_EQ(Saved("level.3.completed"), saved) << '"' << saved << '"';
    }
}

}  // namespace
