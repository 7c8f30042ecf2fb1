#pragma once

#include "engine/core/GameObject.h"

// The mascot's videos in the scenes: each plays into a texture shown in a white frame on a
// canvas of its own, in front of everything else, only while it plays.
namespace scenes {

// In "game": a celebration each time the win screen opens, and on the space key.
void AddCelebration();
// In "Intro": the mascot's welcome in a corner when the menu shows.
void AddIntroWelcome();

}  // namespace scenes
