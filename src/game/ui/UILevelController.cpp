/*
 * Switches the level selection between its theme view and a theme's levels, and runs the preview
 * that leads into a level. The title and the view flag are static, so SetTitle works without an
 * instance, but it shows nothing until Start has found the title. PreviewLevel arms the play
 * button with one level; pressing it goes through LoadLevel, which records the level and plays the
 * transition.
 */
#include "UILevelController.h"

#include "AddThemeToContainer.h"
#include "LocalStrings.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/ui/EventSystem.h"
#include "game/model/Vars.h"

void UILevelController::Start() {
    // Statics outlive the scene, so the old reference is dropped first; a scene without the tagged
    // object then has no title.
    menuTitleText = nullptr;
    if (engine::GameObject* title = engine::World::Instance().FindWithTag(kMenuTitleTag)) {
        menuTitleText = title->GetComponent<engine::Text>();
    }
    inThemeSelection = true;
    SetTitle(ThemeSelectionTitle());
}

std::string UILevelController::ThemeSelectionTitle() {
    return LocalStrings::GetOr(kThemeSelectionId, kThemeSelectionTitle);
}

void UILevelController::SetTitle(const std::string& title) {
    if (engine::Text* text = menuTitleText.get()) {
        text->SetText(title);
    }
}

void UILevelController::GoToThemeSelection() {
    inThemeSelection = true;
    SetTitle(ThemeSelectionTitle());
    AddThemeToContainer* carousel = themeToContainer.get();
    if (carousel != nullptr) {
        carousel->gameObject().SetActive(true);
        if (!carousel->themeList.empty() && carousel->themeList.front()) {
            engine::Services::Console().Info(carousel->themeList.front()->name());
        }
        if (carousel->viewportLevels) {
            carousel->viewportLevels->SetActive(false);
        }
    }
}

void UILevelController::BackButton() {
    if (inThemeSelection) {
        engine::SceneManager::LoadScene(kMainMenuSceneIndex);
    } else {
        GoToThemeSelection();
    }
}

void UILevelController::ClosePreviewLevel() {
    // The selection is restored only if one was saved, so a preview opened with nothing selected
    // leaves the focus alone.
    if (previewLevelWindow) {
        previewLevelWindow->SetActive(false);
    }
    // The keyboard goes back to the level it opened the preview from.
    engine::EventSystem* events = engine::EventSystem::current();
    if (events != nullptr && selectedBeforePreview_) {
        events->SetSelectedGameObject(selectedBeforePreview_.get());
    }
    // Forgotten after use, so that closing a later preview opened without a selection does not
    // bring this one back.
    selectedBeforePreview_ = nullptr;
}

void UILevelController::PreviewLevel(int level, const std::string& levelName,
                                     const std::string& levelDifficulty) {
    if (previewLevelNameText) {
        previewLevelNameText->SetText(levelName);
    }
    if (previewLevelDifficulty) {
        previewLevelDifficulty->SetText(levelDifficulty);
    }
    if (previewLevelWindow) {
        previewLevelWindow->SetActive(true);
    }
    // Opened from the keyboard (something is selected), the preview takes its focus on play.
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (selected != nullptr && playLevelButton) {
        selectedBeforePreview_ = selected;
        events->SetSelectedGameObject(&playLevelButton->gameObject());
    }
    if (engine::Button* play = playLevelButton.get()) {
        // Handlers add up: without this, previewing level 3 and then 5 would leave both on the
        // button, and one press would run LoadLevel for each.
        play->onClick.Clear();
        play->onClick.Add([this, play, level] {
            // A second press while the transition runs starts nothing more.
            play->onClick.Clear();
            LoadLevel(level);
        });
    }
}

void UILevelController::LoadLevel(int level) {
    // Stored before the transition plays, so the choice is in place by the time the scene changes.
    // With no transition set, the level is only recorded.
    Vars::Level = level;
    if (engine::FeedbackPlayer* transition = transitionToLevelFeedback.get()) {
        transition->Play();
    }
}
