/*
 * Looks up the button once on creation and adds a click listener that loads the scene; without a
 * button nothing is bound.
 */
#include "ExitToMainMenuButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void ExitToMainMenuButton::Awake() {
    button = gameObject().GetComponent<engine::Button>();
    if (engine::Button* found = button.get()) {
        found->onClick.Add([] { engine::SceneManager::LoadScene(kMainMenuSceneIndex); });
    }
}
