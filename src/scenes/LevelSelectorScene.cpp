/*
 * Builds the level selection out of a carousel of theme cards, an area for pages of level cells
 * and a preview window over both. UILevelController joins them: it receives the carousel, the
 * preview's parts and the feedback that loads the board, and the pages point back to it. The links
 * are plain pointers set once AddComponent has returned, so a component cannot rely on them while
 * it is being added.
 */
#include "GameScenes.h"

#include "LevelSelectorParts.h"
#include "MenuLook.h"
#include "SceneHelpers.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/ScaleStep.h"
#include "engine/feedback/SceneLoadStep.h"
#include "game/controllers/MainMenuUIController.h"
#include "game/controllers/audio/AudioController.h"
#include "game/controllers/level/LevelController.h"
#include "game/ui/AddThemeToContainer.h"
#include "game/ui/UILevelController.h"
#include "game/ui/UILevelPopulator.h"
#include "game/ui/UIThemePageLevel.h"

namespace {

using engine::GameObject;
using namespace scenes;

// The cards' and the levels' areas both subtract this height and the margin from their top, so
// they move along when either changes.
constexpr float kTopBarHeight = look::Steps(7);
constexpr float kMargin = look::Steps(3);
// Seconds between choosing a level and the board: the button's sound plays first.
constexpr float kToLevelDelay = 0.25f;
constexpr float kSquashSeconds = 0.15f;

// A press on one of the carousel's buttons: a short squash, and the button's sound.
engine::FeedbackPlayer* AddSquash(GameObject* parent, const char* name) {
    auto* player = GameObject::Create(name)->AddComponent<engine::FeedbackPlayer>();
    player->transform().SetParent(&parent->transform(), false);
    // The scale goes from 1 to 0.85 at 0.075 seconds and back to 1 at 0.15. The last key equals
    // the step's duration, so the squash ends at full size.
    player->AddStep<engine::ScaleStep>(
        nullptr, kSquashSeconds,
        engine::AnimationCurve({{0, 1}, {kSquashSeconds / 2, 0.85f}, {kSquashSeconds, 1}}));
    AddSoundStep(*player, AudioController::kButton);
    return player;
}

}  // namespace

void GameScenes::BuildLevelSelector() {
    // Counts the levels before the screen is built from them.
    GameObject::Create("Levels")->AddComponent<LevelController>();
    RegisterMascotMoves();

    GameObject* canvas = look::AddScreenCanvas("SelectorCanvas", 0);
    look::AddFill(canvas, "Backdrop", look::kBackdrop)->raycastTarget = false;

    // Made early because the back button, the pages and the preview all need its address.
    auto* controller = GameObject::Create("LevelSelection")->AddComponent<UILevelController>();
    engine::Button* back = look::AddMenuButton(canvas, "BackButton", "ui_back", false, controller,
                                               &UILevelController::BackButton);
    // Resize redraws the rounded face for 144 by 56 units; Place alone would keep the sprite drawn
    // for the standard 240.
    look::Resize(*back, {look::Steps(18), kTopBarHeight});
    look::Place(&back->gameObject(), {0, 1}, {look::Steps(18), kTopBarHeight}, {kMargin, -kMargin});
    back->isCancelButton = true;
    engine::Text* title = look::AddText(canvas, "Title", "", look::Type::Heading);
    look::Place(&title->gameObject(), {0.5f, 1}, {look::Steps(44), kTopBarHeight}, {0, -kMargin});
    // The title starts empty and is marked with the controller's tag instead of being handed over
    // as a pointer.
    title->gameObject().SetTag(UILevelController::kMenuTitleTag);

    // The theme cards, one at a time in the middle.
    GameObject* themes = look::AddRect(canvas, kThemesPanel);
    look::Fill(themes);
    // Lowers only the top edge, by 56 + 24 = 80 units. Fill sets all four edges, so it has to run
    // first.
    look::RectOf(themes).SetOffsetMax({0, -(kTopBarHeight + kMargin)});
    auto* carousel = themes->AddComponent<AddThemeToContainer>();
    carousel->themePrefab = ThemeCardPrefab();
    carousel->themeContainer = themes;
    AddCarouselButtons(*carousel);
    carousel->prevButtonFeedback = AddSquash(themes, "PreviousSquash");
    carousel->nextButtonFeedback = AddSquash(themes, "NextSquash");
    auto* tock = GameObject::Create("ToLevels")->AddComponent<engine::FeedbackPlayer>();
    AddSoundStep(*tock, AudioController::kScreenLiftAnim);
    carousel->tockToLevels = tock;

    // A theme's levels, below the title.
    GameObject* levels = look::AddRect(canvas, kLevelsPanel);
    look::Fill(levels, kMargin);
    // SetOffsetMax replaces both coordinates, so the right margin is repeated. The top lies 104
    // units down, 24 below the title's lower edge.
    look::RectOf(levels).SetOffsetMax({-kMargin, -(kTopBarHeight + kMargin * 2)});
    levels->SetActive(false);
    carousel->viewportLevels = levels;

    auto* pages = GameObject::Create("Pages")->AddComponent<UIThemePageLevel>();
    pages->levelPrefab = LevelCellPrefab();
    pages->pagePrefab = LevelPagePrefab();
    pages->pageContainer = levels;
    pages->levelController = controller;

    controller->themeToContainer = carousel;
    AddLevelPreview(canvas, *controller);
    auto* toLevel = GameObject::Create("ToLevel")->AddComponent<engine::FeedbackPlayer>();
    AddSoundStep(*toLevel, AudioController::kButtonGame);
    // The delay belongs to the loading step alone, not to the sound step before it.
    toLevel->AddStep<engine::SceneLoadStep>(MainMenuUIController::kGameSceneIndex).delay =
        kToLevelDelay;
    controller->transitionToLevelFeedback = toLevel;

    auto* populator = GameObject::Create("Populator")->AddComponent<UILevelPopulator>();
    populator->themePage = pages;
    populator->themeToContainer = carousel;
}
