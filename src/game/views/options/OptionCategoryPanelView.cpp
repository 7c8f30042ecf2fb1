/*
 * Listens to the stored options menu and activates the page when the value equals this panel's
 * `menu`, deactivating it for other values.
 */
#include "OptionCategoryPanelView.h"

#include "game/model/UIDataPaths.h"
#include "skeinworks/client/data/DataStore.h"

void OptionCategoryPanelView::Start() {
    Skein::DataStore::Instance().AddListener(
        UIDataPaths::OPTIONS_MENU, Skein::Bind<&OptionCategoryPanelView::OnMenuChanged>(this),
        true);
}

void OptionCategoryPanelView::OnMenuChanged(OptionsMenu shown) {
    if (page != nullptr) {
        page->SetActive(shown == menu);
    }
}
