#include "GameScenes.h"

#include "MascotVideos.h"
#include "engine/core/GameObject.h"
#include "game/content/ContentController.h"
#include "game/controllers/StateInitSingletons.h"
#include "game/controllers/analytics/AnalyticsInit.h"
#include "game/controllers/audio/AudioController.h"
#include "game/controllers/level/GoToLevelOne.h"
#include "game/model/Vars.h"

void GameScenes::BuildKeptObject() {
    engine::GameObject* kept = engine::GameObject::Create("State");
    kept->AddComponent<StateInitSingletons>();
    kept->AddComponent<Vars>();
    kept->AddComponent<TessaroContent::ContentController>();
    auto* audio = kept->AddComponent<AudioController>();
    for (const char* name : kSoundNames) {
        audio->sounds.push_back({.name = name, .clip = std::nullopt, .volume = 1.0f, .source = {}});
    }
    audio->clipFolder = kSoundFolder;
    kept->AddComponent<AnalyticsInit>();
}

void GameScenes::BuildIntro() {
    BuildKeptObject();
    // New players go straight to the board.
    engine::GameObject::Create("NewPlayerStart")->AddComponent<GoToLevelOne>();
    scenes::AddIntroWelcome();
}
