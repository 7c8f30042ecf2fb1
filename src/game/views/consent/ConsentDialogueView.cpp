#include "ConsentDialogueView.h"

#include "game/model/ConfigDataPaths.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.get()) {
        target->SetActive(active);
    }
}

}  // namespace

void ConsentDialogueView::Start() {
    mobileDisplay = Vars::IsMobile();
    Skein::DataStore::Instance().AddListener(
        ConfigDataPaths::CONSENT_GIVEN,
        Skein::Callback<>::Of<&ConsentDialogueView::OnConsentChanged>(this), true);
    OnConsentChanged();
}

void ConsentDialogueView::OnConsentChanged() {
    // Only an answer hides the dialogue: a stored value that is neither (edited by hand, or
    // damaged) asks again rather than leaving the player unasked.
    const ConsentState consent = Vars::ConsentGiven();
    if (consent == ConsentState::Granted || consent == ConsentState::Denied) {
        Hide();
    } else {
        Show();
    }
}

void ConsentDialogueView::Show() {
    if (mobileDisplay) {
        SetActive(mobileConsent, true);
        SetActive(desktopConsent, false);
    } else {
        SetActive(desktopConsent, true);
        SetActive(mobileConsent, false);
    }
}

void ConsentDialogueView::Hide() {
    SetActive(mobileConsent, false);
    SetActive(desktopConsent, false);
}
