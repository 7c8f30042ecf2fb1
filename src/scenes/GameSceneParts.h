#pragma once

#include "engine/core/GameObject.h"

class BoardCameraView;
namespace engine {
class FeedbackPlayer;
}
class GameScreen;

// The pieces the "game" scene is built from, one file each, in the order the scene places
// them.
namespace scenes {

struct SceneCameras {
    engine::GameObject* main;
    BoardCameraView* player;
};

// The main camera with its rig and the board's three cameras; the player's camera is live.
SceneCameras BuildCameras();

// The board in the plane z = 0, centred on the origin, and the scenery around it that takes
// the selected colour.
void BuildBoard();
void AddScenery(engine::GameObject* board);

void BuildWrongGuessMarker();
void BuildTargetMarker(BoardCameraView* boardCamera);
void AddRevealEffects();
// Gives the feedback of a right guess, for the other ways of guessing.
engine::FeedbackPlayer* AddBoardInput(const SceneCameras& cameras);

// The colour wheel's ring, on a canvas of its own over the board.
engine::GameObject* AddColorWheel();

// The in-game screen stack and its layers, moved in front of `camera` when shown.
GameScreen* BuildScreens(engine::GameObject* camera);

// The heads-up texts over the board: the level card with its sign, and the game's version.
void BuildHud();
// The tutorial's hint for each step, its veil over the board while the player turns the
// wheel, its vignette while the player finds the starting point, and the "tutorial" screen of
// `screen` that explains every step.
void BuildTutorialViews(GameScreen& screen);

}  // namespace scenes
