/*
 * Ties the colour wheel's visibility to the game mode through a store listener added at start.
 */
#include "UIGameController.h"

#include "game/model/RuntimeGameDataPaths.h"
#include "game/model/Vars.h"
#include "game/views/GameScreen.h"
#include "skeinworks/client/data/DataStore.h"

void UIGameController::Start() {
    // The final true asks for a first call, so the wheel matches the mode already stored.
    Skein::DataStore::Instance().AddListener(
        RuntimeGameDataPaths::MODE,
        Skein::Callback<std::string>::Of<&UIGameController::OnModeChanged>(this), true);
}

void UIGameController::OnModeChanged(std::string /*mode*/) {
    ToggleColorWheel();
}

void UIGameController::ToggleColorWheel() {
    if (colorWheel != nullptr) {
        colorWheel->SetActive(Vars::mode() != GameScreen::kWin);
    }
}
