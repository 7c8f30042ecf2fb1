#pragma once

#include "game/model/TutorialSteps.h"

// The new player's tutorial step, kept at "tutorial.current_step" and saved across runs. A
// step is completed only from itself, so the tutorial never skips a step.
class TutorialManager {
public:
    // NextStep() when `step` is the current step; otherwise nothing.
    static void CompleteStep(TutorialSteps step);
    // Sends the current step's event (none for the first step), then stores the next step;
    // the step never goes beyond `complete`.
    static void NextStep();
    // Stores `complete`, sends its event and ends the tutorial of the game scene.
    static void TutorialCompleted();
};
