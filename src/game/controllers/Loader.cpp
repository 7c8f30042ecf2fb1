/*
 * Requests the first scene on each update and keeps no state.
 */
#include "Loader.h"

#include "engine/core/SceneManager.h"

void Loader::Update() {
    engine::SceneManager::LoadScene(kFirstSceneIndex);
}
