#include "GameSceneParts.h"

#include <array>
#include <utility>

#include "MenuLook.h"
#include "engine/core/GameObject.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/tutorial/ShowTutorialStepVB.h"
#include "game/tutorial/TutorialBehaviours.h"
#include "game/views/GameScreen.h"

namespace {

using engine::GameObject;
using scenes::look::Steps;

// The hints of the tutorial's steps, in step order, with their strings.
constexpr std::array<std::pair<TutorialSteps, const char*>, 4> kStepHints{{
    {TutorialSteps::selectcolor, "tut_select_color"},
    {TutorialSteps::startingpoint, "tut_starting_point"},
    {TutorialSteps::clickspot, "tut_click_spot"},
    {TutorialSteps::spotsdiscovered, "tut_spots_discovered"},
}};

// A step's hint runs along the top of the screen, right of the heads-up card, which it
// matches in height (GameHud.cpp).
constexpr float kHintLeft = Steps(36);
constexpr float kMargin = Steps(3);
constexpr float kHintHeight = Steps(13);
// Over the board, and over the colour wheel it points to.
constexpr int kHintCanvasOrder = 2;
// The veil of the first step dims the board under the heads-up texts and the wheel (order 0
// and 1), so that the wheel stands out.
constexpr int kVeilCanvasOrder = -1;
constexpr engine::Color kVeilColor{0.10f, 0.11f, 0.14f, 0.55f};  // the board's slate
constexpr int kHowToPlayCanvasOrder = 5;
constexpr engine::Vector2 kWindowSize{Steps(80), Steps(62)};
// The board's colours are what the player judges: the picture is left as it is, but for the
// vignette that the tutorial draws while the player looks for the starting point.
constexpr engine::Vignette kAuthoredVignette{.intensity = 0, .smoothness = 0.3f};

engine::Text* AddWrappedText(GameObject* parent, const char* name, const char* stringId) {
    engine::Text* text =
        scenes::look::AddLocalText(parent, name, stringId, scenes::look::Type::Body);
    text->wrap = true;
    return text;
}

// During play, the hint of the current step only.
void AddStepHints() {
    GameObject* canvas = scenes::look::AddScreenCanvas("TutorialHintCanvas", kHintCanvasOrder);
    for (const auto& [step, stringId] : kStepHints) {
        engine::Image* hint = scenes::look::AddPanel(canvas, "TutorialHint", scenes::look::kSurface,
                                                     {0, kHintHeight});
        hint->raycastTarget = false;  // the board under it still takes the pointer
        engine::RectTransform& rect = scenes::look::RectOf(&hint->gameObject());
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetOffsetMin({kHintLeft, -kMargin - kHintHeight});
        rect.SetOffsetMax({-kMargin, -kMargin});
        scenes::look::Fill(&AddWrappedText(&hint->gameObject(), "Text", stringId)->gameObject(),
                           Steps(2));
        hint->gameObject().AddComponent<ShowTutorialStepVB>()->tutorialStep = step;
    }
}

// The first step's veil: a layer of its own, so that the screens' shade, which comes and goes
// with the windows, never takes it away or leaves it behind. Hidden until the first step
// shows it: a player past that step never sees it.
GameObject* AddVeil() {
    GameObject* canvas = scenes::look::AddScreenCanvas("TutorialVeil", kVeilCanvasOrder);
    scenes::look::AddFill(canvas, "Veil", kVeilColor)->raycastTarget = false;
    canvas->SetActive(false);
    return canvas;
}

// The "tutorial" screen: every step of the tutorial in one window, and the way back.
void AddHowToPlay(GameScreen& screen) {
    GameObject* canvas = scenes::look::AddScreenCanvas("HowToPlayCanvas", kHowToPlayCanvasOrder);
    canvas->transform().SetParent(&screen.layerTutorial->transform(), false);
    scenes::look::AddFill(canvas, "Shade", scenes::look::kShade);
    GameObject* window =
        &scenes::look::AddPanel(canvas, "Window", scenes::look::kSurface, kWindowSize)
             ->gameObject();
    engine::Text* title =
        scenes::look::AddLocalText(window, "Title", "ui_how_to_play", scenes::look::Type::Heading);
    scenes::look::Place(&title->gameObject(), {0.5f, 1}, {kWindowSize.x, Steps(6)}, {0, -Steps(3)});
    float top = Steps(11);
    for (const auto& [step, stringId] : kStepHints) {
        engine::Text* line = AddWrappedText(window, "Step", stringId);
        line->horizontalAlignment = engine::HorizontalAlignment::Left;
        scenes::look::Place(&line->gameObject(), {0.5f, 1}, {kWindowSize.x - Steps(8), Steps(8)},
                            {0, -top});
        top += Steps(9);
    }
    GameScreen* stack = &screen;
    engine::Button* back = scenes::look::AddMenuButton(window, "BackButton", "ui_back", true);
    back->onClick.Add([stack] { stack->ChangeScreen("", "back"); });
    scenes::look::Place(&back->gameObject(), {0.5f, 0}, scenes::look::kButtonSize, {0, Steps(3)});
}

}  // namespace

namespace scenes {

void BuildTutorialViews(GameScreen& screen) {
    AddStepHints();
    auto* volume = GameObject::Create("PostProcessing")->AddComponent<engine::PostProcessVolume>();
    volume->vignette = kAuthoredVignette;
    auto* visuals = GameObject::Create("TutorialVisuals")->AddComponent<TutorialBehaviours>();
    visuals->layerFade = AddVeil();
    visuals->volume = volume;
    AddHowToPlay(screen);
}

}  // namespace scenes
