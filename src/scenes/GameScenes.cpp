#include "GameScenes.h"

#include "engine/core/GameObject.h"
#include "game/controllers/StateInitSingletons.h"
#include "game/model/Vars.h"

std::vector<engine::SceneDefinition> GameScenes::BuildList() {
    return {{kIntro, &BuildIntro}, {kGame, &BuildGame}, {kLevelSelector, &BuildLevelSelector}};
}

void GameScenes::BuildKeptObject() {
    engine::GameObject* kept = engine::GameObject::Create("State");
    kept->AddComponent<StateInitSingletons>();
    kept->AddComponent<Vars>();
}

void GameScenes::BuildIntro() { BuildKeptObject(); }

void GameScenes::BuildGame() {}

void GameScenes::BuildLevelSelector() {}
