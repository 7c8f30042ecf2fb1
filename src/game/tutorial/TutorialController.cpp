/*
 * Puts itself in Vars so that TutorialManager can reach it, and shows or closes the tip by a flag
 * that outlives the scene.
 */
#include "TutorialController.h"

#include "game/controllers/analytics/AnalyticsWrapper.h"
#include "game/model/Vars.h"

void TutorialController::Awake() {
    Vars::tutorialCode = this;
}

void TutorialController::StartTutorial() {
    AnalyticsWrapper::LogTutorialStepCompletion(kStartStep);
    if (engine::GameObject* tip = colorPickerTipMessageObj.get()) {
        tip->SetActive(Vars::showColorPickerTutorialTip);
    }
}

void TutorialController::End() {
    // The flag is class-wide, so a controller in a later scene also returns here, and the closing
    // event is not sent again in this run.
    if (!Vars::showColorPickerTutorialTip) {
        return;
    }
    if (engine::GameObject* tip = colorPickerTipMessageObj.get()) {
        tip->SetActive(false);
    }
    Vars::showColorPickerTutorialTip = false;
    AnalyticsWrapper::LogTutorialStepCompletion(kTipClosedStep);
}
