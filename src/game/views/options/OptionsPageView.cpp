/*
 * Switches its objects by the options-open flag: opening shows one options variant and hides the
 * main menu's panel, closing hides both variants and brings the panel back.
 */
#include "OptionsPageView.h"

#include "game/model/UIDataPaths.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

void Switch(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

}  // namespace

void OptionsPageView::Start() {
    // Read before the listener is added, because ShowOptions picks the variant by it; a later
    // change of the mobile flag is not followed.
    mobileDisplay = Vars::IsMobile();
    Skein::DataStore::Instance().AddListener(
        UIDataPaths::OPTIONS_OPEN, Skein::Bind<&OptionsPageView::OnOpenChanged>(this), true);
}

void OptionsPageView::OnOpenChanged(bool open) {
    if (open) {
        ShowOptions();
    } else {
        HideOptions();
    }
}

void OptionsPageView::ShowOptions() {
    Switch(mobileOptions, mobileDisplay);
    Switch(desktopOptions, !mobileDisplay);
    Switch(uiMainMenuPanel, false);
}

void OptionsPageView::HideOptions() {
    Switch(mobileOptions, false);
    Switch(desktopOptions, false);
    Switch(uiMainMenuPanel, true);
}
