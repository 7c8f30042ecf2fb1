#include "SceneHelpers.h"

#include <string>

#include "GameScenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/SoundStep.h"
#include "engine/services/Services.h"

namespace scenes {

void AddSoundStep(engine::FeedbackPlayer& player, const char* name) {
    auto clip = engine::AudioClip::Load(std::string(GameScenes::kSoundFolder) + name);
    if (!clip) {
        engine::Services::Console().Warning(clip.Error());
        return;
    }
    player.AddStep<engine::SoundStep>(std::move(clip).Value());
}

}  // namespace scenes
