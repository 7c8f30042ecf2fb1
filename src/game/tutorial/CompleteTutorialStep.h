#pragma once

#include "engine/core/Behaviour.h"
#include "game/model/TutorialSteps.h"

// A tutorial button's action: completes `tutorialStep` when it is the current step.
class CompleteTutorialStep : public engine::Behaviour {
public:
    TutorialSteps tutorialStep = TutorialSteps::selectcolor;

    void StepComplete();
};
