#include "GameScenes.h"

#include "engine/core/GameObject.h"
#include "game/controllers/level/LevelController.h"

void GameScenes::BuildLevelSelector() {
    engine::GameObject::Create("Levels")->AddComponent<LevelController>();
}
