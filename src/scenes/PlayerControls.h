#pragma once

#include "GameSceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/feedback/FeedbackPlayer.h"

// How the player's devices reach the game: the detectors of the control type in use, the
// pad's play on the board and in the main menu, and the board's 3D cursor.
namespace scenes {

// On the object kept across scenes: the control type follows the player in every scene.
void AddControlDetectors(engine::GameObject* kept);
// The main menu's: the pad opens and closes the options there.
void AddGamepadIntroMenu();
// The board's: colour, guess, steps of the target, zoom and pause by pad.
void AddGamepadPlay(const SceneCameras& cameras, engine::FeedbackPlayer* correctEffects);
// The 3D cursor that follows the mouse over the board, in place of the system cursor.
void AddBoardCursor(const SceneCameras& cameras);

}  // namespace scenes
