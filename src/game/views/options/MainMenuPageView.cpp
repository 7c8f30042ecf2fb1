/*
 * Start registers for the options-open flag, and each value reported puts the main menu's panel in
 * the opposite state: open hides it, closed shows it. A panel that is not set is skipped.
 */
#include "MainMenuPageView.h"

#include "game/model/UIDataPaths.h"
#include "skeinworks/client/data/DataStore.h"

void MainMenuPageView::Start() {
    Skein::DataStore::Instance().AddListener(
        UIDataPaths::OPTIONS_OPEN, Skein::Bind<&MainMenuPageView::OnOpenChanged>(this), true);
}

void MainMenuPageView::OnOpenChanged(bool open) {
    if (open) {
        HideMainMenu();
    } else {
        ShowMainMenu();
    }
}

void MainMenuPageView::ShowMainMenu() {
    if (uiMainMenuPanel != nullptr) {
        uiMainMenuPanel->SetActive(true);
    }
}

void MainMenuPageView::HideMainMenu() {
    if (uiMainMenuPanel != nullptr) {
        uiMainMenuPanel->SetActive(false);
    }
}
