#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// The tutorial of the game scene: shows the colour-wheel tip at each level start and closes
// it, once a run, when the tutorial ends.
class TutorialController : public engine::Behaviour {
public:
    // The object that carries the colour-wheel tip.
    engine::Ref<engine::GameObject> colorPickerTipMessageObj;

    // Sends the tutorial's start event and shows the tip while this run has not ended the
    // tutorial.
    void StartTutorial();
    // Closes the tip and sends its event, the first time in a run.
    void End();

    static constexpr int kStartStep = 0;
    static constexpr int kTipClosedStep = 5;

protected:
    void Awake() override;
};
