#include "AnalyticsConsentListener.h"

#include "AnalyticsWrapper.h"
#include "game/model/ConfigDataPaths.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

void AnalyticsConsentListener::Awake() {
    // No first call: the client's start-up applies the stored consent itself.
    Skein::DataStore::Instance().AddListener(
        ConfigDataPaths::CONSENT_GIVEN,
        Skein::Callback<>::Of<&AnalyticsConsentListener::Apply>(this), false);
}

void AnalyticsConsentListener::Apply() {
    AnalyticsWrapper::ApplyConsentState(Vars::ConsentGiven());
}
