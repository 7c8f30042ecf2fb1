#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture2D.h"

// Pieces every scene builds with.
namespace scenes {

// A step playing the game's sound `name` on `player`, read from disk on its first use in the
// run. Without the sound file the feedback plays its other steps, and the log says which
// sound is missing.
void AddSoundStep(engine::FeedbackPlayer& player, const char* name);

// A square picture `texels` across drawn in code: `paint` gives the colour of each texel from
// its centre, in texels from the picture's lower left corner.
std::shared_ptr<engine::Texture2D> PaintedTexture(
    int texels, const std::function<engine::Color(engine::Vector2 centre)>& paint);

// The home screen's backdrop over `canvas`, with its animation: a slow breath while it waits
// (its blue rising by kHomeBreath and falling again), and state "1", which lifts it away and
// then opens the board.
constexpr float kHomeBreath = 0.03f;
engine::GameObject* AddHomeBackground(engine::GameObject* canvas);

// The analytics consent question in front of everything, shown while the player has not
// answered it: a window in the middle of the screen, or on a phone a sheet along its bottom.
void AddConsentDialogue();

}  // namespace scenes
