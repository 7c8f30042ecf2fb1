#include "GameSceneParts.h"

#include "SceneHelpers.h"
#include "game/buttons/gamebuttons/DebugButtons.h"
#include "game/buttons/gamebuttons/NextLevelButton.h"
#include "game/buttons/gamebuttons/RestartGameButton.h"
#include "game/controllers/GameController.h"
#include "game/views/GameScreen.h"

namespace scenes {

using engine::GameObject;

GameScreen* BuildScreens(GameObject* camera) {
    auto* screen = GameObject::Create("Screens")->AddComponent<GameScreen>();
    screen->Camera = camera;
    screen->layerFade = GameObject::Create("Fade");
    screen->layerPause = GameObject::Create("Pause");
    screen->layerSettings = GameObject::Create("Settings");
    screen->layerInfo = GameObject::Create("Info");
    screen->layerTutorial = GameObject::Create("Tutorial");
    screen->layerDebug = GameObject::Create("Debug");
    screen->layerWin = GameObject::Create("Win");
    screen->layerLose = GameObject::Create("Lose");
    AddButton(screen->layerPause, "ResumeButton")->onClick.Add(&GameController::ResumeGame);
    AddButton(screen->layerWin, "NextButton", &NextLevelButton::Next);
    AddButton(screen->layerWin, "RestartButton", &RestartGameButton::Restart);
    AddButton(screen->layerLose, "RestartButton", &RestartGameButton::Restart);
    AddButton(screen->layerDebug, "ResetStoredDataButton", &DebugButtons::ResetStoredData);
    return screen;
}

}  // namespace scenes
