/*
 * Passes the store's mobile flag on to SetActive of its own object, through a listener that Start
 * registers.
 */
#include "DisableOnDesktop.h"

#include "engine/core/GameObject.h"
#include "game/model/EnvDataPaths.h"
#include "skeinworks/client/data/DataStore.h"

void DisableOnDesktop::Start() {
    Skein::DataStore::Instance().AddListener(
        EnvDataPaths::MOBILE, Skein::Bind<&DisableOnDesktop::OnMobileChanged>(this), true);
}

void DisableOnDesktop::OnMobileChanged(bool mobile) {
    gameObject().SetActive(mobile);
}
