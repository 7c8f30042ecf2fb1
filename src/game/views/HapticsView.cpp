/*
 * Keeps the receiver's switch in step with the stored flag; each trigger ends in Apply, which
 * reads the flag afresh.
 */
#include "HapticsView.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/model/ControlsDataPaths.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

void HapticsView::Awake() {
    // Found before the listener is added, because Apply does nothing without a receiver.
    hapticReceiver = gameObject().GetComponent<engine::HapticReceiver>();
    Skein::DataStore::Instance().AddListener(ControlsDataPaths::HAPTICS_DISABLED,
                                             Skein::Callback<>::Of<&HapticsView::Apply>(this),
                                             true);
}

void HapticsView::OnEnable() {
    sceneLoaded_ = engine::SceneManager::sceneLoaded().Connect(
        *this, [this](const engine::Scene& /*scene*/) { Apply(); });
}

void HapticsView::OnDisable() {
    sceneLoaded_.Disconnect();
}

void HapticsView::Apply() {
    if (engine::HapticReceiver* receiver = hapticReceiver.get()) {
        // The stored flag says disabled and the receiver's says enabled, hence the negation.
        receiver->hapticsEnabled = !Vars::HapticsDisabled();
    }
}
