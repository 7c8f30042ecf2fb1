/*
 * Drives the fade layer and the vignette from the tutorial step, and watches the selected colour
 * while the starting point is sought. A store listener handles the step changes, and LateUpdate
 * does the watching. When the colour matches, TutorialManager stores the next step, which comes
 * back through the listener and changes the look.
 */
#include "TutorialBehaviours.h"

#include "TutorialManager.h"
#include "engine/services/Services.h"
#include "game/model/ColorEquality.h"
#include "game/model/TutorialDataPaths.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

void TutorialBehaviours::Start() {
    Skein::DataStore::Instance().AddListener(
        TutorialDataPaths::CURRENT_STEP,
        Skein::Callback<>::Of<&TutorialBehaviours::OnStepChange>(this), true);
    const engine::PostProcessVolume* found = volume.get();
    if (found && found->vignette) {
        // Set together with the recorded values, so RevertVignette() can never write the zero
        // defaults into a real vignette.
        vignetteFound_ = true;
        vignetteIntensity = found->vignette->intensity;
        vignetteSmoothness = found->vignette->smoothness;
        isRounded = found->vignette->rounded;
    }
}

engine::Vignette* TutorialBehaviours::vignette() const {
    // Looked up afresh on each call, because the volume or its vignette may be gone since Start.
    engine::PostProcessVolume* found = volume.get();
    return vignetteFound_ && found && found->vignette ? &*found->vignette : nullptr;
}

void TutorialBehaviours::OnStepChange() {
    switch (Vars::CurrentTutorialStep()) {
        case TutorialSteps::selectcolor:
            if (layerFade) {
                layerFade->SetActive(true);
            }
            break;
        case TutorialSteps::startingpoint:
            if (layerFade) {
                layerFade->SetActive(false);
            }
            ChangeVignette(kStartingPointIntensity, kStartingPointSmoothness, true);
            break;
        case TutorialSteps::clickspot:
            RevertVignette();
            break;
        // These steps leave the fade layer and the vignette as the previous step set them.
        case TutorialSteps::spotsdiscovered:
        case TutorialSteps::complete:
            break;
    }
}

void TutorialBehaviours::ChangeVignette(float intensity, float smoothness, bool rounded) {
    if (engine::Vignette* shown = vignette()) {
        shown->intensity = intensity;
        shown->smoothness = smoothness;
        shown->rounded = rounded;
    }
}

void TutorialBehaviours::RevertVignette() {
    ChangeVignette(vignetteIntensity, vignetteSmoothness, isRounded);
}

void TutorialBehaviours::LateUpdate() {
    if (Vars::CurrentTutorialStep() != TutorialSteps::startingpoint) {
        return;
    }
    const auto palette = Vars::colorsList();
    // Index 2 needs three colours: a palette of two has only indices 0 and 1 and stops here.
    if (!palette || palette->size() <= kStartingPointColor) {
        // This test runs in each late update of the step, so the flag limits the warning to one
        // per component.
        if (!warnedShortPalette_) {
            warnedShortPalette_ = true;
            engine::Services::Console().Warning(
                "TutorialBehaviours: the palette has no third colour to find the starting point "
                "by");
        }
        return;
    }
    if (ColorEquality::AreEqual(Vars::colorSelected(), (*palette)[kStartingPointColor])) {
        // Moves the step on, so the next LateUpdate returns at its first test and the step is not
        // completed twice.
        TutorialManager::CompleteStep(TutorialSteps::startingpoint);
    }
}
