#include "SceneHelpers.h"

#include <string>

#include "GameScenes.h"
#include "SceneSounds.h"
#include "engine/core/GameObject.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/SoundStep.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"

namespace scenes {

using engine::GameObject;

engine::Button* AddButton(GameObject* parent, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetParent(&parent->transform(), false);
    return object->AddComponent<engine::Button>();
}

void AddSoundStep(engine::FeedbackPlayer& player, const char* name) {
    auto clip = SceneSounds::OfTheRun().Get(std::string(GameScenes::kSoundFolder) + name);
    if (!clip) {
        engine::Services::Console().Warning(clip.Error());
        return;
    }
    player.AddStep<engine::SoundStep>(std::move(clip).Value());
}

}  // namespace scenes
