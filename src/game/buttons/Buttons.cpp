/*
 * Turns a press on a scene object into the action listed under that object's name. A pointer event
 * reaches OnMouseDown, which checks the screen mode, gives the feedback and calls OnButtonPress to
 * search the action table. The actions look up their targets through shared pointers in Vars and
 * AudioController at the time of the press, so a target may be absent.
 */
#include "Buttons.h"

#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Services.h"
#include "game/controllers/GameController.h"
#include "game/controllers/audio/AudioController.h"
#include "game/model/Vars.h"
#include "game/views/BgHomeView.h"
#include "game/views/GameScreen.h"

namespace {

constexpr const char* kGameMode = "game";
constexpr const char* kHomeMode = "home";

// Names both sides of the failed lookup, as in "Buttons: btnInfo found no screen stack".
void Warn(std::string_view button, std::string_view missing) {
    engine::Services::Console().Warning(std::string("Buttons: ") + std::string(button) +
                                        " found no " + std::string(missing));
}

// The screen stack of the game scene, or nullptr with a warning.
GameScreen* Screens(std::string_view button) {
    GameScreen* screen = Vars::modeCode.get();
    if (!screen) {
        Warn(button, "screen stack");
    }
    return screen;
}

void ChangeScreen(std::string_view button, std::string_view mode, std::string_view direction) {
    if (GameScreen* screen = Screens(button)) {
        screen->ChangeScreen(mode, direction);
    }
}

// Taking the operation as a member pointer lets music on and music off share one check for a
// missing controller.
void WithAudio(std::string_view button, void (AudioController::*action)()) {
    if (AudioController* audio = AudioController::Instance.get()) {
        (audio->*action)();
    } else {
        Warn(button, "sound controller");
    }
}

// The game: the home layer lifts away over the board without leaving the screen stack.
void EnterGame(std::string_view button) {
    AudioController::PlayOnInstance(AudioController::kButtonGame);
    AudioController::PlayOnInstance(AudioController::kScreenLiftAnim);
    if (GameScreen* screen = Screens(button)) {
        screen->ShowScreen(kHomeMode, false);
    }
    // Set even when there is no screen stack, so the mode still changes to the game.
    Vars::SetMode(kGameMode);
    const GameController* game = Vars::GameCode.get();
    // Each lookup passes null on to the next, so a single test of the view covers a missing
    // controller, background or view, and the warning names the first one missing.
    const engine::GameObject* background = game ? game->Background.get() : nullptr;
    BgHomeView* view = background ? background->GetComponent<BgHomeView>() : nullptr;
    if (view) {
        view->PlayAnimation();
    } else {
        Warn(button, !game        ? "game controller"
                     : background ? "home background view"
                                  : "background");
    }
}

// One table row; `run` receives the button's name so that its warnings can say which button
// failed.
struct Action {
    const char* name;
    std::function<void(std::string_view name)> run;
};

// In the order the names are compared.
const Action kActions[] = {
    {"btnExitApp", [](std::string_view) { engine::Services::Application().Quit(); }},
    {"btnExitPopup", [](std::string_view name) { ChangeScreen(name, "", "back"); }},
    {"btnGame", EnterGame},
    {"btnHome",
     [](std::string_view) {
         // The mode is set before the load is requested, so it is already in place when the new
         // scene starts.
         Vars::SetMode(kHomeMode);
         engine::SceneManager::LoadScene(GameController::kLevelSelectorSceneIndex);
     }},
    {"btnInfo", [](std::string_view name) { ChangeScreen(name, "info", "forward"); }},
    {"btnLevelNext", [](std::string_view) { GameController::NextLevel(); }},
    {"btnLevelPrev", [](std::string_view) { GameController::PreviousLevel(); }},
    {"btnPlay", [](std::string_view) { GameController::PlayGame(); }},
    {"btnTockRadio_SoundOn",
     [](std::string_view name) { WithAudio(name, &AudioController::MusicOn); }},
    {"btnTockRadio_SoundOff",
     [](std::string_view name) { WithAudio(name, &AudioController::MusicOff); }},
    {"btnRestart", [](std::string_view) { GameController::RestartLevel(); }},
    {"btnSettings", [](std::string_view name) { ChangeScreen(name, "settings", "forward"); }},
    {"btnTutorial", [](std::string_view name) { ChangeScreen(name, "tutorial", "forward"); }},
};

}  // namespace

void Buttons::Start() {
    // The size at start is the base for both shrinking and restoring, so later changes to the
    // object's scale are lost at the next press or release.
    scaleStart = transform().localScale();
}

void Buttons::OnPointerDown(const engine::PointerEventData& eventData) {
    if (eventData.button == engine::MouseButton::Left) {  // touches count as the left button
        OnMouseDown();
    }
}

void Buttons::OnPointerUp(const engine::PointerEventData& eventData) {
    if (eventData.button == engine::MouseButton::Left) {
        OnMouseUp();
    }
}

void Buttons::OnMouseDown() {
    // A button of another mode ignores the press entirely: with `LayerName` "home" and the mode
    // "game" there is no sound, no shrinking and no action.
    if (!LayerName.empty() && LayerName != Vars::mode()) {
        return;
    }
    AudioController::PlayButtonSound(ExitButton);
    // Scaled from the starting size, not the current one, so repeated presses do not add up: 2
    // goes to 1.6 each time at a factor of 0.8.
    transform().SetLocalScale(scaleStart * scaleOnClick);
    OnButtonPress(gameObject().name());
}

// Has no mode check because the press itself may have changed the mode, as "btnGame" does; the
// button must still get its size back.
void Buttons::OnMouseUp() {
    transform().SetLocalScale(scaleStart);
}

void Buttons::OnButtonPress(const std::string& /*vObjName*/) {
    const std::string name = gameObject().name();
    for (const Action& action : kActions) {
        // The match is exact and case-sensitive, and the table's names are all different, so at
        // most one action runs.
        if (name == action.name) {
            action.run(name);
        }
    }
}
