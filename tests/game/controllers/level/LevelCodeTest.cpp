#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelContentTest.h"
#include "engine/core/SceneManager.h"
#include "game/controllers/level/LevelCatalogue.h"
#include "game/controllers/level/LevelController.h"
#include "game/model/Vars.h"

namespace {

using engine::SceneManager;
class LevelCodes : public LevelTesting::LevelContentTest {};

TEST_F(LevelCodes, ACodeOpensTheFirstLevelWhoseCodeMatchesInAnyCaseAndSpacing) {
    struct Case {
        std::string code;
        int level;
    };
    const std::vector<Case> cases = {
        {"abc", 1},
        {"  ABC ", 1},  // rows 1 and 3 both match: the earlier row wins
        {"\tAbC\n", 1},
        {"hidden", 5},  // the secret level, listed by no selection screen
        {" HIDDEN ", 5},
        {"", 2},  // blank codes match the first blank cell, "  " in row 2
        {"   ", 2},
        {"zzz", LevelCatalogue::kNoLevel},
        {"ab c", LevelCatalogue::kNoLevel},
        {"abcd", LevelCatalogue::kNoLevel},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelCatalogue::GetLevelFromCode(c.code), c.level) << '"' << c.code << '"';
        EXPECT_EQ(LevelCatalogue::IsValidCode(c.code), c.level != LevelCatalogue::kNoLevel)
            << '"' << c.code << '"';
    }
}

TEST_F(LevelCodes, LoadingWithACodeSetsTheLevelAndOpensTheGameAtTheNextFrame) {
    SceneManager::SetBuildList({{"Intro", [] {}}, {"game", [] {}}});
    struct Case {
        std::string code;
        int level;
    };
    // An unknown code is not refused here: the level build reports the missing level.
    for (const Case& c : std::vector<Case>{{" Hidden ", 5}, {"zzz", LevelCatalogue::kNoLevel}}) {
        SceneManager::LoadScene("Intro");
        Frame();
        ASSERT_EQ(SceneManager::GetActiveScene().name, "Intro");

        LevelCatalogue::LoadLevelWithCode(c.code);
        EXPECT_EQ(Vars::Level, c.level) << c.code;
        EXPECT_EQ(SceneManager::GetActiveScene().name, "Intro") << c.code;
        Frame();
        EXPECT_EQ(SceneManager::GetActiveScene().name, "game") << c.code;
    }
}

}  // namespace
