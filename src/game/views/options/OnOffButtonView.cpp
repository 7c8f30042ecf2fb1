/*
 * Awake runs the props injection and then listens at dataPath. Each value reported decides which
 * of the two objects is active and whether the selection has to follow.
 */
#include "OnOffButtonView.h"

#include "engine/ui/EventSystem.h"
#include "skeinworks/client/data/DataStore.h"

void OnOffButtonView::Awake() {
    Skein::Props::Inject(*this);
    Skein::DataStore::Instance().AddListener(
        dataPath.ToString(), Skein::Bind<&OnOffButtonView::OnValueChanged>(this), true);
}

void OnOffButtonView::OnValueChanged(bool value) {
    // Read before the switch: a selected object that goes inactive may drop the selection.
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected =
        events != nullptr ? events->currentSelectedGameObject() : nullptr;
    const bool focused = selected != nullptr && (selected == Enabled || selected == Disabled);
    // With `invert` false, a value of false gives true here and shows `Enabled`; a value of true
    // shows `Disabled`.
    const bool showEnabled = value == invert;
    if (Enabled != nullptr) {
        Enabled->SetActive(showEnabled);
    }
    if (Disabled != nullptr) {
        Disabled->SetActive(!showEnabled);
    }
    // `focused` implies an event system, since `selected` is null without one.
    if (focused) {
        events->SetSelectedGameObject(showEnabled ? Enabled : Disabled);
    }
}
