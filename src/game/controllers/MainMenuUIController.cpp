/*
 * Turns the menu's button calls into scene loads or into quitting the application. StartGame and
 * LevelSelection both go through LoadScene, which maps a name to a build index, and Start
 * publishes the id of the menu's music in Vars.
 */
#include "MainMenuUIController.h"

#include "engine/core/SceneManager.h"
#include "engine/services/Services.h"
#include "game/controllers/audio/AudioController.h"
#include "game/model/Vars.h"

void MainMenuUIController::LoadScene(std::string_view sceneName) {
    if (sceneName == kIntroScene) {
        engine::SceneManager::LoadScene(kIntroSceneIndex);
    } else if (sceneName == kLevelSelectorScene) {
        engine::SceneManager::LoadScene(kLevelSelectorSceneIndex);
    } else if (sceneName == kGameScene) {
        engine::SceneManager::LoadScene(kGameSceneIndex);
    }
}

void MainMenuUIController::StartGame() {
    LoadScene(kGameScene);
}

void MainMenuUIController::LevelSelection() {
    LoadScene(kLevelSelectorScene);
}

void MainMenuUIController::QuitGame() {
    engine::Services::Application().Quit();
}

void MainMenuUIController::Start() {
    Vars::SetMusicID(AudioController::kMusicHome);
    // The reference is tested too, so a scene without a quit button is accepted.
    if (Vars::IsMobile() && quitBtn) {
        quitBtn->SetActive(false);
    }
}
