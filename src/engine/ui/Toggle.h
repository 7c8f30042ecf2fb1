#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Object.h"

namespace engine {

class Button;
class Graphic;

// A switch that is on or off: a click or a tap on it, and the keyboard's Enter or Space or a
// pad's press while it is selected, turn it over. It works through the Button on its object
// (it adds one when there is none): the button makes it a target of navigation, tints it by
// its state and says by `interactable` whether the player can turn it. `graphic` (the scene's
// check mark) is drawn only while it is on.
class Toggle final : public Behaviour {
public:
    Ref<Graphic> graphic;
    // Raised with the new state whenever it changes, by the player or by SetIsOn.
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    // The button it works through; null before the toggle's Awake.
    Button* button() const { return button_.get(); }

protected:
    void Awake() override;
    // Shows the state again with what the scene set up after adding it.
    void Start() override;

private:
    void Set(bool isOn, bool notify);
    void UpdateVisuals();

    bool isOn_ = false;
    Ref<Button> button_;
    EventConnection clicked_;
};

}  // namespace engine
