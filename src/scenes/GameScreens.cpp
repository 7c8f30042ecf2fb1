/*
 * Builds the game scene's overlay screens. BuildScreens creates one GameScreen, makes the shaded
 * and unshaded layers with AddLayer, stores each in its field and hands it on to be filled. A
 * layer is an outer object whose canvas is its child, and the Fill functions reach that canvas
 * through CanvasOf, so a layer has to come from AddLayer before it can be filled. Buttons act
 * through click callbacks or through components on their own objects.
 */
#include "GameSceneParts.h"

#include "GameScenes.h"
#include "MenuLook.h"
#include "OptionsParts.h"
#include "SceneHelpers.h"
#include "engine/ui/RowLayout.h"
#include "game/buttons/ExitToMainMenuButton.h"
#include "game/buttons/gamebuttons/DebugButtons.h"
#include "game/buttons/gamebuttons/NextLevelButton.h"
#include "game/buttons/gamebuttons/RestartGameButton.h"
#include "game/controllers/GameController.h"
#include "game/controllers/OptionsController.h"
#include "game/model/Vars.h"
#include "game/views/FText.h"
#include "game/views/GameScreen.h"
#include "game/views/options/DefaultButtonVB.h"

namespace scenes {
namespace {

using engine::GameObject;

// The overlays are drawn in front of the board's interface.
constexpr int kOverlayOrder = 10;
constexpr engine::Vector2 kWindowSize{look::Steps(50), look::Steps(40)};
// The pause window holds a fourth button.
constexpr engine::Vector2 kPauseWindowSize{look::Steps(50), look::Steps(49)};
// The win banner leaves the board's picture in view above it.
constexpr engine::Vector2 kBannerSize{look::Steps(84), look::Steps(20)};
// Three of these and two gaps of 2 steps take 3 * 25 + 2 * 2 = 79 steps, which fits the banner's
// 84; a fourth button or a wider one would not.
constexpr engine::Vector2 kBannerButton{look::Steps(25), look::Steps(7)};

// A layer: an object the screen switches, with a canvas of its own in front of the board.
// A window's layer shades what lies behind it, the board and its wheel, which it also keeps
// from the pointer.
GameObject* AddLayer(const char* name, bool shaded) {
    GameObject* layer = GameObject::Create(name);
    GameObject* canvas = look::AddScreenCanvas(std::string(name) + "Canvas", kOverlayOrder);
    // CanvasOf finds the canvas as child 0, so nothing may be parented to the layer before it.
    canvas->transform().SetParent(&layer->transform(), false);
    if (shaded) {
        look::AddFill(canvas, "Shade", look::kShade);
    }
    return layer;
}

// Works only on a layer made by AddLayer: the bare "Fade" and "Tutorial" objects get no canvas
// child in BuildScreens.
GameObject* CanvasOf(GameObject* layer) {
    return &layer->transform().GetChild(0)->gameObject();
}

// A button whose click calls `press` on the component T added beside it.
template <class T>
engine::Button* AddActionButton(GameObject* parent, const char* name, const char* stringId,
                                bool primary, void (T::*press)()) {
    // T is deduced from `press`, so passing &NextLevelButton::Next also chooses the component that
    // is added. `press` must be a non-static member function without parameters.
    engine::Button* button = look::AddMenuButton(parent, name, stringId, primary);
    auto* target = button->gameObject().AddComponent<T>();
    // The callback holds a plain pointer; the component sits on the button's own object, so it
    // must not be removed while the button can still be clicked.
    button->onClick.Add([target, press] { (target->*press)(); });
    return button;
}

engine::Button* AddMainMenuButton(GameObject* parent) {
    engine::Button* button = look::AddMenuButton(parent, "MainMenuButton", "ui_main_menu");
    // No callback is added here: the click is left to this component, unlike in AddActionButton.
    button->gameObject().AddComponent<ExitToMainMenuButton>();
    return button;
}

// Returned without a place or a default mark, since the callers differ: the debug column takes it
// as it is, while the info window places it by hand.
engine::Button* AddBackButton(GameObject* parent) {
    engine::Button* button = look::AddMenuButton(parent, "BackButton", "ui_back", true);
    button->onClick.Add(&GameController::ResumeGame);
    return button;
}

// A window in the middle of the screen with a column of buttons under its title.
GameObject* AddButtonWindow(GameObject* layer, const char* titleId,
                            engine::Vector2 size = kWindowSize) {
    // The column is returned, not the window, so callers add their buttons straight to it. It is
    // one button wide and starts below the room kept for the title.
    GameObject* window = look::AddWindow(CanvasOf(layer), "Window", titleId, size);
    return look::AddColumn(window, "Buttons", look::kButtonSize.x, look::kWindowTitleRoom);
}

void FillPause(GameObject* layer) {
    GameObject* buttons = AddButtonWindow(layer, "ui_paused", kPauseWindowSize);
    engine::Button* resume = look::AddMenuButton(buttons, "ResumeButton", "ui_resume", true);
    resume->onClick.Add(&GameController::ResumeGame);
    // Each layer filled in this file marks exactly one button this way; a second mark on the same
    // layer would leave two defaults.
    resume->gameObject().AddComponent<DefaultButtonVB>();
    AddActionButton(buttons, "RestartButton", "ui_restart", false, &RestartGameButton::Restart);
    engine::Button* options = look::AddMenuButton(buttons, "OptionsButton", "ui_options");
    options->onClick.Add([] {
        // The settings open on their first page, not on a level code left from the menu.
        OptionsController::ShowAudioOptions();
        // The screen is looked up at the click, not captured while the scene is being built. When
        // there is none, the page is still chosen but no screen changes.
        if (GameScreen* screen = Vars::modeCode.get()) {
            screen->ChangeScreen(GameScreen::kSettings, GameScreen::kForward);
        }
    });
    AddMainMenuButton(buttons);
}

void FillWin(GameObject* layer) {
    engine::Image* banner = look::AddPanel(CanvasOf(layer), "Banner", look::kSurface, kBannerSize);
    // Anchored to the bottom middle and lifted 3 steps. Together with the unshaded layer this
    // keeps the board visible.
    look::Place(&banner->gameObject(), {0.5f, 0}, kBannerSize, {0, look::Steps(3)});
    engine::Text* title = look::AddLocalText(&banner->gameObject(), "Title", "ui_level_complete",
                                             look::Type::Heading);
    look::Place(&title->gameObject(), {0.5f, 1}, {kBannerSize.x - look::Steps(4), look::Steps(6)},
                {0, -look::Steps(2)});
    GameObject* row = look::AddRect(&banner->gameObject(), "Buttons");
    look::Place(row, {0.5f, 0}, {kBannerSize.x, kBannerButton.y}, {0, look::Steps(3)});
    row->AddComponent<engine::RowLayout>()->spacing = look::Steps(2);
    engine::Button* next =
        AddActionButton(row, "NextButton", "ui_next", true, &NextLevelButton::Next);
    next->gameObject().AddComponent<DefaultButtonVB>();
    engine::Button* restart =
        AddActionButton(row, "RestartButton", "ui_restart", false, &RestartGameButton::Restart);
    engine::Button* menu = AddMainMenuButton(row);
    // The helpers that make these buttons take no size, so the banner's smaller format is applied
    // once all three exist.
    for (engine::Button* button : {next, restart, menu}) {
        look::Resize(*button, kBannerButton);
    }
}

void FillLose(GameObject* layer) {
    GameObject* buttons = AddButtonWindow(layer, "ui_out_of_guesses");
    AddActionButton(buttons, "RestartButton", "ui_restart", true, &RestartGameButton::Restart)
        ->gameObject()
        .AddComponent<DefaultButtonVB>();
    AddMainMenuButton(buttons);
}

// What the game is: its name and version.
void FillInfo(GameObject* layer) {
    // A bare panel instead of AddButtonWindow, which wants a string id for its title: the game's
    // name is plain text.
    GameObject* window =
        &look::AddPanel(CanvasOf(layer), "Window", look::kSurface, kWindowSize)->gameObject();
    engine::Text* name =
        look::AddText(window, "GameTitle", GameScenes::kGameTitle, look::Type::Title);
    look::Place(&name->gameObject(), {0.5f, 1}, {kWindowSize.x - look::Steps(4), look::Steps(10)},
                {0, -look::Steps(6)});
    engine::Text* version =
        look::AddText(window, "txtVersion", "", look::Type::Body, look::kInkMuted);
    // The title runs from 6 to 16 steps below the top edge, so starting at 17 leaves one step
    // between the two texts.
    look::Place(&version->gameObject(), {0.5f, 1}, {kWindowSize.x - look::Steps(4), look::Steps(5)},
                {0, -look::Steps(17)});
    // The label is created empty; its content is left to FText, which is given the label to work
    // on.
    version->gameObject().AddComponent<FText>()->TextComponent = version;
    engine::Button* back = AddBackButton(window);
    look::Place(&back->gameObject(), {0.5f, 0}, look::kButtonSize, {0, look::Steps(3)});
    back->gameObject().AddComponent<DefaultButtonVB>();
}

void FillDebug(GameObject* layer) {
    GameObject* buttons = AddButtonWindow(layer, "ui_debug");
    AddActionButton(buttons, "ResetStoredDataButton", "ui_reset_data", false,
                    &DebugButtons::ResetStoredData);
    // Back, not the reset, is the primary and default button, so the default choice leaves stored
    // data alone.
    AddBackButton(buttons)->gameObject().AddComponent<DefaultButtonVB>();
}

void FillHome(GameObject* layer) {
    GameObject* canvas = CanvasOf(layer);
    // This layer is made without a shade, so the backdrop is what covers the board behind it.
    look::AddFill(canvas, "Backdrop", look::kBackdrop);
    engine::Text* title = look::AddText(canvas, "Title", GameScenes::kGameTitle, look::Type::Title);
    look::Place(&title->gameObject(), {0.5f, 0.5f}, {look::Steps(60), look::Steps(10)},
                {0, look::Steps(8)});
    engine::Button* play = look::AddMenuButton(canvas, "PlayButton", "ui_play", true);
    play->onClick.Add(&GameController::PlayGame);
    look::Place(&play->gameObject(), {0.5f, 0.5f}, look::kButtonSize, {0, -look::Steps(4)});
    play->gameObject().AddComponent<DefaultButtonVB>();
}

}  // namespace

GameScreen* BuildScreens(GameObject* camera) {
    // The component is added before its layers exist. That works because the scene is built in one
    // construction scope, with the fields set before any Awake.
    auto* screen = GameObject::Create("Screens")->AddComponent<GameScreen>();
    screen->Camera = camera;
    // The windows bring their own shade, so that the board stays as it is where the fade
    // alone is switched on (the tutorial's first step, the win).
    screen->layerFade = GameObject::Create("Fade");
    // The pause and win layers take their names from GameScenes, where the panels are listed by
    // object name; the other names are used only here.
    screen->layerPause = AddLayer(GameScenes::kPausePanel, true);
    FillPause(screen->layerPause);
    screen->layerSettings = AddLayer("Settings", true);
    AddOptionsWindow(CanvasOf(screen->layerSettings), "Options", OptionsClose::BackToPause);
    screen->layerInfo = AddLayer("Info", true);
    FillInfo(screen->layerInfo);
    // Left empty here: BuildGame passes the finished screen to BuildTutorialViews afterwards.
    // BuildGame also names another object "Tutorial", so reach this one through the field, not by
    // name.
    screen->layerTutorial = GameObject::Create("Tutorial");
    screen->layerDebug = AddLayer("Debug", true);
    FillDebug(screen->layerDebug);
    screen->layerHome = AddLayer("Home", false);
    FillHome(screen->layerHome);
    screen->layerWin = AddLayer(GameScenes::kWinPanel, false);
    FillWin(screen->layerWin);
    screen->layerLose = AddLayer("Lose", true);
    FillLose(screen->layerLose);
    return screen;
}

}  // namespace scenes
