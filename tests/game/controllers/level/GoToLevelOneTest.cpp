/*
 * Starts the Intro scene with three saved tutorial steps and checks where the player ends up: an
 * empty or unfinished step leads on to the game scene, "complete" stays in Intro, and the level is
 * 1 in all three cases. The step is written to the settings before Restart, and its variable is
 * registered again after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelContentTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/controllers/level/GoToLevelOne.h"
#include "game/model/StoredVariable.h"
#include "game/model/TutorialDataPaths.h"
#include "game/model/Vars.h"

namespace {

using engine::SceneManager;
class NewPlayerStart : public LevelTesting::LevelContentTest {};

TEST_F(NewPlayerStart, ANewPlayerGoesFromTheMenuStraightToTheBoard) {
    SceneManager::SetBuildList({
        {"Intro", [] { engine::GameObject::Create("start")->AddComponent<GoToLevelOne>(); }},
        {"game", [] {}},
    });
    struct Case {
        const char* what;
        std::string savedStep;
        std::string scene;
    };
    const std::vector<Case> cases = {
        {"a first run", "", "game"},
        {"a tutorial left half way", "clickspot", "game"},
        {"a returning player", "complete", "Intro"},
    };
    for (const Case& c : cases) {
        settings->SetString(
            StoredVariable::kKeyPrefix + std::string(TutorialDataPaths::CURRENT_STEP), c.savedStep);
        Restart();
        StoredVariable::Register(TutorialDataPaths::CURRENT_STEP, "");
        SceneManager::LoadScene("Intro");
        // The first frame must still be in Intro; the scene the component asks for is active only
        // after the second. Checking both tells a real change of scene from one that never passed
        // through Intro.
        Frame();
        ASSERT_EQ(SceneManager::GetActiveScene().name, "Intro") << c.what;
        Frame();
        EXPECT_EQ(SceneManager::GetActiveScene().name, c.scene) << c.what;
        EXPECT_EQ(Vars::Level, 1) << c.what;
    }
}

}  // namespace
