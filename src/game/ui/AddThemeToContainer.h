#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/feedback/FeedbackPlayer.h"

// The theme carousel: one card per theme, one shown at a time, with previous and next
// buttons that are hidden at the ends. Choosing a card opens its theme's page of levels.
//
// A card made from `themePrefab` carries a Button, a Text (the theme's name) and, as its
// first child, the mascot with an Animator and an AnimatedTockController. The button templates
// are made under the carousel's own object at start, the mobile ones on a mobile device.
class AddThemeToContainer : public engine::Behaviour {
public:
    static constexpr const char* kExitTrigger = "exit";
    static constexpr const char* kNoThemesWarning =
        "AddThemeToContainer: no theme to show; the level selection is empty";

    engine::Prefab themePrefab;
    engine::Ref<engine::GameObject> themeContainer;
    // Each plays a squash of its button when pressed; pointed at the buttons made at start.
    engine::Ref<engine::FeedbackPlayer> prevButtonFeedback;
    engine::Ref<engine::FeedbackPlayer> nextButtonFeedback;
    // Played when a theme's levels open.
    engine::Ref<engine::FeedbackPlayer> tockToLevels;
    std::vector<engine::Ref<engine::GameObject>> themeList;
    std::vector<std::string> themeNameList;
    int currentTheme = 0;
    // Seconds the shown card's mascot takes to leave before the next card shows.
    float transitionTime = 0.6f;
    engine::Prefab prevButton;
    engine::Prefab nextButton;
    engine::Prefab prevButtonMobile;
    engine::Prefab nextButtonMobile;
    engine::Ref<engine::GameObject> prevButtonInstance;
    engine::Ref<engine::GameObject> nextButtonInstance;
    // Where the level pages show; each page is one of its children.
    engine::Ref<engine::GameObject> viewportLevels;

    // Adds the theme's card (hidden, its mascot moving as the theme's) whose button opens
    // `themePage`.
    void AddTheme(const std::string& theme, engine::GameObject* themePage);
    // Shows the card at currentTheme; with no cards, hides both buttons and warns.
    void ShowCurrentTheme();
    void NextPage();
    void PreviousPage();
    void EnablePrevNextButtons();
    void DisablePrevNextButtons();
    // Shows the theme's page of levels in place of the carousel.
    void LoadThemeLevels(engine::GameObject* themePage);

protected:
    void Start() override;
    void OnEnable() override;
    // Previous shows except on the first card, next except on the last.
    void Update() override;

private:
    // Lets the shown card's mascot leave, then turns by `direction` cards; a turn that would
    // leave the cards does nothing.
    engine::Coroutine Turn(int direction);
    void SetButtonsActive(bool active);
};
