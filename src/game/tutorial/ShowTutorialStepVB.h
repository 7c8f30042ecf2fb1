#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/model/TutorialSteps.h"

// An object of the tutorial shown only during its step: active exactly while the tutorial's
// current step is `tutorialStep`. It follows the step from its creation on, also while its
// object is hidden, so the object comes back when its step does.
class ShowTutorialStepVB : public engine::Behaviour {
public:
    TutorialSteps tutorialStep = TutorialSteps::selectcolor;
    engine::GameObject* tutorialObject = nullptr;

    void OnStepChange();

protected:
    void Awake() override;
};
