/*
 * Stores the home mode first, then loads the level selection scene.
 */
#include "HomeButton.h"

#include "engine/core/SceneManager.h"
#include "game/model/Vars.h"

void HomeButton::Home() {
    Vars::SetMode(kHomeMode);
    engine::SceneManager::LoadScene(kLevelSelectorSceneIndex);
}
