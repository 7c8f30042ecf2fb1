#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class AddThemeToContainer;

// The level selection's title, its back button and the preview window of a level.
class UILevelController : public engine::Behaviour {
public:
    static constexpr const char* kMenuTitleTag = "MenuTitle";
    // The theme view's title: the content's string, or this text without one.
    static constexpr const char* kThemeSelectionId = "ui_theme_selection";
    static constexpr const char* kThemeSelectionTitle = "Theme Selection";
    static constexpr int kMainMenuSceneIndex = 0;

    // Settings of the scene.
    engine::Ref<engine::Text> previewLevelNameText;
    engine::Ref<engine::Text> previewLevelDifficulty;
    engine::Ref<engine::GameObject> previewLevelWindow;
    engine::Ref<engine::Button> playLevelButton;
    engine::Ref<AddThemeToContainer> themeToContainer;
    // Leads into the game scene once the level is chosen.
    engine::Ref<engine::FeedbackPlayer> transitionToLevelFeedback;

    // The text of the object tagged kMenuTitleTag, found before the first frame (absent
    // without one: titles are then not shown).
    static inline engine::Ref<engine::Text> menuTitleText;
    // The theme cards are shown, not a theme's levels.
    static inline bool inThemeSelection = true;

    // Sets the screen's title, when it has one.
    static void SetTitle(const std::string& title);
    // The theme view's title in the player's language.
    static std::string ThemeSelectionTitle();

    void GoToThemeSelection();
    // From a theme's levels back to the themes; from the themes to the main menu.
    void BackButton();
    // Hides the preview; the keyboard's focus goes back where it was before it opened.
    void ClosePreviewLevel();
    // Shows the level's name and difficulty; the play button then starts this level, and
    // only this one, once. Opened from the keyboard, the play button takes the focus.
    void PreviewLevel(int level, const std::string& levelName, const std::string& levelDifficulty);
    void LoadLevel(int level);

protected:
    // Finds the title and starts in the theme view, whatever view the scene was left in.
    void Start() override;

private:
    // What the keyboard was on when the preview opened; absent when nothing was.
    engine::Ref<engine::GameObject> selectedBeforePreview_;
};
