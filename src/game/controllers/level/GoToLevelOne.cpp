/*
 * At start, loads the game scene for new users, leaving Vars::Level as it is.
 */
#include "GoToLevelOne.h"

#include "LevelCatalogue.h"
#include "engine/core/SceneManager.h"
#include "game/model/Vars.h"

void GoToLevelOne::Start() {
    if (Vars::IsNewUser()) {
        engine::SceneManager::LoadScene(LevelCatalogue::kGameScene);
    }
}
