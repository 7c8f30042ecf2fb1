#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The main menu: its buttons start the game, open the level selection or quit. Every scene
// the menu opens is loaded by its build index: 0 "Intro", 1 "game", 2 "LevelSelector".
class MainMenuUIController : public engine::Behaviour {
public:
    static constexpr const char* kIntroScene = "Intro";
    static constexpr const char* kGameScene = "game";
    static constexpr const char* kLevelSelectorScene = "LevelSelector";
    static constexpr int kIntroSceneIndex = 0;
    static constexpr int kGameSceneIndex = 1;
    static constexpr int kLevelSelectorSceneIndex = 2;

    // Settings of the scene: the quit button's object (hidden on a mobile device) and the
    // labels of the menu's buttons.
    engine::Ref<engine::GameObject> quitBtn;
    engine::Ref<engine::Text> playText;
    engine::Ref<engine::Text> optionsText;
    engine::Ref<engine::Text> quitText;

    // Loads the scene of that exact name by its build index; any other name loads nothing.
    static void LoadScene(std::string_view sceneName);
    void StartGame();
    void LevelSelection();
    void QuitGame();

protected:
    // The menu's music, and no quit button on a mobile device.
    void Start() override;
};
