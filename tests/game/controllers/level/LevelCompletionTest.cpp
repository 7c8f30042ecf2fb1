/*
 * Marks levels as completed and checks what a later run reads back. Restart() empties the data
 * store and forgets the registered variables but keeps the settings, so whatever survives it was
 * stored there. The fixture registers a flag, "False" by default, for rows 1 to 5 only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelContentTest.h"
#include "engine/services/MemoryConsole.h"
#include "game/controllers/level/LevelController.h"

namespace {

class LevelCompletion : public LevelTesting::LevelContentTest {};

TEST_F(LevelCompletion, ACompletedLevelStaysCompletedInTheNextRun) {
    AddController();
    EXPECT_FALSE(LevelCatalogue::IsLevelComplete("2"));
    LevelCatalogue::SetLevelCompleted("2");
    EXPECT_TRUE(LevelCatalogue::IsLevelComplete("2"));
    EXPECT_FALSE(LevelCatalogue::IsLevelComplete("1"));
    EXPECT_EQ(Saved("level.2.completed"), "True");
    EXPECT_EQ(
        console->Lines(),
        (std::vector<engine::MemoryConsole::Line>{{engine::LogLevel::Info, "Level 2 completed."}}));

    Restart();
    AddController();
    EXPECT_TRUE(LevelCatalogue::IsLevelComplete("2"));
    EXPECT_FALSE(LevelCatalogue::IsLevelComplete("1"));
    EXPECT_EQ(Saved("level.2.completed"), "True");
}

TEST_F(LevelCompletion, ALevelWithoutAStoredFlagIsCompletedForThisRunOnly) {
    AddController();
    // No row 9 exists, so no flag is registered for it: the value is held in memory and nothing
    // reaches the settings.
    LevelCatalogue::SetLevelCompleted("9");
    EXPECT_TRUE(LevelCatalogue::IsLevelComplete("9"));
    EXPECT_EQ(Saved("level.9.completed"), "<absent>");

    Restart();
    AddController();
    EXPECT_FALSE(LevelCatalogue::IsLevelComplete("9"));
}

TEST_F(LevelCompletion, AStoredFlagThatIsNoBooleanReadsAsNotCompletedAndIsKept) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"True", true}, {"true", true}, {"False", false}, {"", false}, {"finished", false},
    };
    for (const auto& [saved, complete] : cases) {
        // Written before Restart(), because the new run registers its flags over the settings it
        // finds.
        settings->SetString("SETTING_level.3.completed", saved);
        Restart();
        AddController();
        EXPECT_EQ(LevelCatalogue::IsLevelComplete("3"), complete) << '"' << saved << '"';
        // Reading "finished" as false must not replace the stored text with "False".
        EXPECT_EQ(Saved("level.3.completed"), saved) << '"' << saved << '"';
    }
}

}  // namespace
