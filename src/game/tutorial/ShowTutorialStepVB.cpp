/*
 * Switches one object on or off from a store listener on the tutorial step.
 */
#include "ShowTutorialStepVB.h"

#include "game/model/TutorialDataPaths.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

void ShowTutorialStepVB::Awake() {
    // Must precede AddListener, which calls OnStepChange at once and would otherwise find a null
    // pointer.
    tutorialObject = &gameObject();
    Skein::DataStore::Instance().AddListener(
        TutorialDataPaths::CURRENT_STEP,
        Skein::Callback<>::Of<&ShowTutorialStepVB::OnStepChange>(this), true);
}

void ShowTutorialStepVB::OnStepChange() {
    tutorialObject->SetActive(Vars::CurrentTutorialStep() == tutorialStep);
}
