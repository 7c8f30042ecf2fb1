#include "GameScenes.h"

#include "GameSceneParts.h"
#include "MascotVideos.h"
#include "PlayerControls.h"
#include "SceneHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "game/controllers/GameController.h"
#include "game/controllers/UIGameController.h"
#include "game/controllers/level/LevelController.h"
#include "game/tutorial/TutorialController.h"
#include "game/views/GameScreen.h"

void GameScenes::BuildGame() {
    using engine::GameObject;
    using namespace scenes;
    // The scene is built in one construction scope (SceneManager), so every setting below is
    // in place before any Awake.
    const SceneCameras cameras = BuildCameras();
    BuildBoard();
    AddScenery(engine::World::Instance().Find("Board"));
    BuildWrongGuessMarker();
    BuildTargetMarker(cameras.player);
    AddRevealEffects();
    AddGamepadPlay(cameras, AddBoardInput(cameras));
    AddBoardCursor(cameras);
    GameObject::Create(GameController::kBackgroundName);
    GameObject::Create("Levels")->AddComponent<LevelController>();

    // The screen comes before the level flow: it hides its layers before the flow's first
    // frame shows the first screen.
    GameScreen* screen = BuildScreens(cameras.main);

    GameObject::Create(GameController::kHudName);
    BuildHud();
    BuildTutorialViews(*screen);
    auto* wheel = GameObject::Create("UI")->AddComponent<UIGameController>();
    wheel->colorWheel = AddColorWheel();
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialController>();
    tutorial->colorPickerTipMessageObj = GameObject::Create("ColorPickerTip", false);

    auto* flow = GameObject::Create("GameController")->AddComponent<GameController>();
    flow->fade = screen->layerFade;
    flow->winVFX = GameObject::Create("WinEffects")->AddComponent<engine::FeedbackPlayer>();
    AddCelebration();

    // A new player comes straight here from the start, so the question is asked here too.
    AddConsentDialogue();
}
