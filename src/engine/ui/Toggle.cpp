/*
 * Keeps an on/off state that clicks on the object's button turn over, and shows it by enabling or
 * disabling a mark. Both setters and the click go through Set, which stores, shows and then
 * announces the state.
 */
#include "Toggle.h"

#include "Button.h"
#include "Graphic.h"
#include "engine/core/GameObject.h"

namespace engine {

void Toggle::Awake() {
    button_ = Button::Of(gameObject());
    clicked_ = button_->onClick.Connect(*this, [this] { SetIsOn(!isOn_); });
    UpdateVisuals();
}

void Toggle::Start() {
    UpdateVisuals();
}

void Toggle::SetIsOn(bool isOn) {
    Set(isOn, true);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    Set(isOn, false);
}

void Toggle::Set(bool isOn, bool notify) {
    const bool changed = isOn != isOn_;
    isOn_ = isOn;
    UpdateVisuals();
    // Raised last, so listeners that read the toggle find the new state and mark.
    if (changed && notify) {
        onValueChanged.Raise(isOn_);
    }
}

void Toggle::UpdateVisuals() {
    if (Graphic* mark = graphic.get()) {
        mark->SetEnabled(isOn_);
    }
}

}  // namespace engine
