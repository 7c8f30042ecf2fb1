#include "GameScenes.h"

#include "engine/core/GameObject.h"
#include "game/content/ContentController.h"
#include "game/controllers/StateInitSingletons.h"
#include "game/controllers/analytics/AnalyticsInit.h"
#include "game/controllers/level/GoToLevelOne.h"
#include "game/controllers/level/LevelController.h"
#include "game/model/Vars.h"

std::vector<engine::SceneDefinition> GameScenes::BuildList() {
    return {{kIntro, &BuildIntro}, {kGame, &BuildGame}, {kLevelSelector, &BuildLevelSelector}};
}

void GameScenes::BuildKeptObject() {
    engine::GameObject* kept = engine::GameObject::Create("State");
    kept->AddComponent<StateInitSingletons>();
    kept->AddComponent<Vars>();
    kept->AddComponent<TessaroContent::ContentController>();
    kept->AddComponent<AnalyticsInit>();
}

void GameScenes::BuildIntro() {
    BuildKeptObject();
    // New players go straight to the board.
    engine::GameObject::Create("NewPlayerStart")->AddComponent<GoToLevelOne>();
}

void GameScenes::BuildGame() { engine::GameObject::Create("Levels")->AddComponent<LevelController>(); }

void GameScenes::BuildLevelSelector() {
    engine::GameObject::Create("Levels")->AddComponent<LevelController>();
}
