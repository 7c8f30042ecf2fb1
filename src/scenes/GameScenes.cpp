#include "GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/buttons/gamebuttons/DebugButtons.h"
#include "game/buttons/gamebuttons/NextLevelButton.h"
#include "game/buttons/gamebuttons/RestartGameButton.h"
#include "game/content/ContentController.h"
#include "game/controllers/GameController.h"
#include "game/controllers/StateInitSingletons.h"
#include "game/controllers/UIGameController.h"
#include "game/controllers/analytics/AnalyticsInit.h"
#include "game/controllers/audio/AudioController.h"
#include "game/controllers/level/GoToLevelOne.h"
#include "game/controllers/level/LevelController.h"
#include "game/model/Vars.h"
#include "game/tutorial/TutorialController.h"
#include "game/views/GameScreen.h"

namespace {

using engine::GameObject;

engine::Button* AddButton(GameObject* parent, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetParent(&parent->transform(), false);
    return object->AddComponent<engine::Button>();
}

// A button on `parent` whose click calls `press` on the component T added beside it.
template <class T>
void AddButton(GameObject* parent, const char* name, void (T::*press)()) {
    engine::Button* button = AddButton(parent, name);
    auto* target = button->gameObject().AddComponent<T>();
    button->onClick.Add([target, press] { (target->*press)(); });
}

}  // namespace

std::vector<engine::SceneDefinition> GameScenes::BuildList() {
    return {{kIntro, &BuildIntro}, {kGame, &BuildGame}, {kLevelSelector, &BuildLevelSelector}};
}

void GameScenes::BuildKeptObject() {
    engine::GameObject* kept = engine::GameObject::Create("State");
    kept->AddComponent<StateInitSingletons>();
    kept->AddComponent<Vars>();
    kept->AddComponent<TessaroContent::ContentController>();
    auto* audio = kept->AddComponent<AudioController>();
    for (const char* name : kSoundNames) {
        audio->sounds.push_back({.name = name, .clip = std::nullopt, .volume = 1.0f, .source = {}});
    }
    audio->clipFolder = kSoundFolder;
    kept->AddComponent<AnalyticsInit>();
}

void GameScenes::BuildIntro() {
    BuildKeptObject();
    // New players go straight to the board.
    engine::GameObject::Create("NewPlayerStart")->AddComponent<GoToLevelOne>();
}

void GameScenes::BuildGame() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>()->orthographic = true;
    camera->transform().SetPosition({0, 0, kCameraDistance});
    GameObject::Create(GameController::kBackgroundName);
    GameObject::Create("Levels")->AddComponent<LevelController>();

    // The screen comes before the level flow: it hides its layers before the flow's first
    // frame shows the first screen.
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

    GameObject::Create(GameController::kHudName);
    auto* wheel = GameObject::Create("UI")->AddComponent<UIGameController>();
    wheel->colorWheel = GameObject::Create("ColorWheel");
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialController>();
    tutorial->colorPickerTipMessageObj = GameObject::Create("ColorPickerTip", false);

    auto* flow = GameObject::Create("GameController")->AddComponent<GameController>();
    flow->fade = screen->layerFade;
    flow->winVFX = GameObject::Create("WinEffects")->AddComponent<engine::FeedbackPlayer>();
}

void GameScenes::BuildLevelSelector() {
    engine::GameObject::Create("Levels")->AddComponent<LevelController>();
}
