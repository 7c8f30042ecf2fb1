/*
 * Passes the opposite of the store's mobile flag to SetActive of its own object, through a
 * listener that Awake registers.
 */
#include "HideOnMobileView.h"

#include "engine/core/GameObject.h"
#include "game/model/EnvDataPaths.h"
#include "skeinworks/client/data/DataStore.h"

void HideOnMobileView::Awake() {
    Skein::DataStore::Instance().AddListener(
        EnvDataPaths::MOBILE, Skein::Bind<&HideOnMobileView::OnMobileChanged>(this), true);
}

void HideOnMobileView::OnMobileChanged(bool mobile) {
    gameObject().SetActive(!mobile);
}
