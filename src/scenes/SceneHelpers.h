#pragma once

#include "engine/core/GameObject.h"
#include "engine/feedback/FeedbackPlayer.h"

// Pieces every scene builds with.
namespace scenes {

// A step playing the game's sound `name` on `player`. Without the sound file the feedback
// plays its other steps, and the log says which sound is missing.
void AddSoundStep(engine::FeedbackPlayer& player, const char* name);

// The home screen's backdrop over `canvas`, with its animation: a slow breath while it waits,
// and state "1", which lifts it away and then opens the board.
engine::GameObject* AddHomeBackground(engine::GameObject* canvas);

}  // namespace scenes
