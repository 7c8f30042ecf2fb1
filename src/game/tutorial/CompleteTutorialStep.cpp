/*
 * Passes a button press to TutorialManager, which ignores it unless this step is current.
 */
#include "CompleteTutorialStep.h"

#include "TutorialManager.h"

void CompleteTutorialStep::StepComplete() {
    TutorialManager::CompleteStep(tutorialStep);
}
