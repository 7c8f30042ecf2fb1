/*
 * Helpers for building scenes: one adds a sound to a feedback, the other paints a square texture
 * texel by texel.
 */
#include "SceneHelpers.h"

#include <string>

#include "GameScenes.h"
#include "SceneSounds.h"
#include "engine/core/GameObject.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/SoundStep.h"
#include "engine/services/Services.h"

namespace scenes {

void AddSoundStep(engine::FeedbackPlayer& player, const char* name) {
    // The clip is fetched when the step is added, not when the feedback plays.
    auto clip = SceneSounds::OfTheRun().Get(std::string(GameScenes::kSoundFolder) + name);
    if (!clip) {
        engine::Services::Console().Warning(clip.Error());
        return;
    }
    player.AddStep<engine::SoundStep>(std::move(clip).Value());
}

std::shared_ptr<engine::Texture2D> PaintedTexture(
    int texels, const std::function<engine::Color(engine::Vector2 centre)>& paint) {
    auto texture = std::make_shared<engine::Texture2D>(
        texels, texels, engine::TextureSettings{.width = texels, .height = texels});
    for (int y = 0; y < texels; ++y) {
        for (int x = 0; x < texels; ++x) {
            // Half a texel leads to the centre, so a 32-texel picture passes 0.5 to 31.5 on both
            // axes.
            texture->SetPixel(x, y,
                              paint({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace scenes
