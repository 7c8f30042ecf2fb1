#include "GameScenes.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Services.h"
#include "game/content/ContentController.h"
#include "game/controllers/StateInitSingletons.h"
#include "game/controllers/analytics/AnalyticsInit.h"
#include "game/controllers/audio/AudioController.h"
#include "game/controllers/level/GoToLevelOne.h"
#include "game/controllers/level/LevelController.h"
#include "game/model/Vars.h"

namespace {

// Every named sound, from "Sounds/<name>". A sound that cannot be loaded is logged and its
// entry stays silent; the game goes on without it.
std::vector<SoundClip> SoundTable() {
    std::vector<SoundClip> sounds;
    for (const char* name : GameScenes::kSoundNames) {
        SoundClip entry{.name = name, .clip = std::nullopt, .volume = 1.0f, .source = {}};
        auto loaded = engine::AudioClip::Load(std::string(GameScenes::kSoundFolder) + name);
        if (loaded) {
            entry.clip = std::move(loaded).Value();
        } else {
            engine::Services::Console().Error(loaded.Error());
        }
        sounds.push_back(std::move(entry));
    }
    return sounds;
}

}  // namespace

std::vector<engine::SceneDefinition> GameScenes::BuildList() {
    return {{kIntro, &BuildIntro}, {kGame, &BuildGame}, {kLevelSelector, &BuildLevelSelector}};
}

void GameScenes::BuildKeptObject() {
    engine::GameObject* kept = engine::GameObject::Create("State");
    kept->AddComponent<StateInitSingletons>();
    kept->AddComponent<Vars>();
    kept->AddComponent<TessaroContent::ContentController>();
    kept->AddComponent<AudioController>()->sounds = SoundTable();
    kept->AddComponent<AnalyticsInit>();
}

void GameScenes::BuildIntro() {
    BuildKeptObject();
    // New players go straight to the board.
    engine::GameObject::Create("NewPlayerStart")->AddComponent<GoToLevelOne>();
}

void GameScenes::BuildGame() {
    engine::GameObject::Create("Levels")->AddComponent<LevelController>();
}

void GameScenes::BuildLevelSelector() {
    engine::GameObject::Create("Levels")->AddComponent<LevelController>();
}
