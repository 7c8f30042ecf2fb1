/*
 * Moves the stored tutorial step forward and reports it to analytics. It holds no state itself:
 * the step lives in Vars, whose listeners update the scene.
 */
#include "TutorialManager.h"

#include <algorithm>

#include "TutorialController.h"
#include "game/controllers/analytics/AnalyticsWrapper.h"
#include "game/model/Vars.h"

void TutorialManager::CompleteStep(TutorialSteps step) {
    if (Vars::CurrentTutorialStep() == step) {
        NextStep();
    }
}

void TutorialManager::NextStep() {
    // Read once, before the write, so the event and the next step rest on the same value.
    const TutorialSteps current = Vars::CurrentTutorialStep();
    if (current != TutorialSteps::selectcolor) {
        AnalyticsWrapper::LogTutorialStepCompletion(static_cast<int>(current));
    }
    // Never beyond `complete`, whatever the stored step was.
    const int next =
        std::min(static_cast<int>(current) + 1, static_cast<int>(TutorialSteps::complete));
    // At `complete` the minimum gives `complete` again, so the step stays in range.
    Vars::SetCurrentTutorialStep(static_cast<TutorialSteps>(next));
}

// NextStep() can also arrive at `complete`, but only this method calls the controller's End().
void TutorialManager::TutorialCompleted() {
    Vars::SetCurrentTutorialStep(TutorialSteps::complete);
    AnalyticsWrapper::LogTutorialStepCompletion(static_cast<int>(TutorialSteps::complete));
    if (TutorialController* controller = Vars::tutorialCode.get()) {
        controller->End();
    }
}
