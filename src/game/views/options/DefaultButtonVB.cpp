/*
 * Keeps the event system's selection on this button's object while the controls are a gamepad. The
 * store's listener, OnEnable and LateUpdate each call Select under their own condition, and
 * OnDisable gives the selection up.
 */
#include "DefaultButtonVB.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/model/ControlsDataPaths.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

// A missing event system counts as nothing selected; Select then does nothing, so callers need no
// check.
bool NothingSelected() {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events == nullptr || events->currentSelectedGameObject() == nullptr;
}

}  // namespace

void DefaultButtonVB::Awake() {
    Skein::DataStore::Instance().AddListener(
        ControlsDataPaths::CONTROLS_TYPE,
        Skein::Callback<ControlsType, ControlsType>::Of<&DefaultButtonVB::OnControlsTypeChanged>(
            this),
        true);
}

void DefaultButtonVB::OnControlsTypeChanged(ControlsType previous, ControlsType current) {
    // A change from another type to Gamepad takes the selection from whatever holds it, while
    // Gamepad reported again only fills an empty one.
    if (isActiveAndEnabled() && current == ControlsType::Gamepad &&
        (previous != ControlsType::Gamepad || NothingSelected())) {
        Select();
    }
}

void DefaultButtonVB::OnEnable() {
    if (Vars::Controls() == ControlsType::Gamepad) {
        Select();
    }
}

void DefaultButtonVB::LateUpdate() {
    // Also picks up the selection that another such button cleared in its OnDisable.
    if (Vars::Controls() == ControlsType::Gamepad && NothingSelected()) {
        Select();
    }
}

void DefaultButtonVB::OnDisable() {
    engine::EventSystem* events = engine::EventSystem::current();
    // A selection that has already moved to another object is left alone.
    if (Vars::Controls() == ControlsType::Gamepad && events != nullptr &&
        events->currentSelectedGameObject() == &gameObject()) {
        events->SetSelectedGameObject(nullptr);
    }
}

void DefaultButtonVB::Select() {
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        events->SetSelectedGameObject(&gameObject());
    }
}
