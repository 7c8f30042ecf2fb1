/*
 * Leaves the client's whole start-up to AnalyticsWrapper when the component starts.
 */
#include "AnalyticsInit.h"

#include "AnalyticsWrapper.h"

void AnalyticsInit::Start() {
    AnalyticsWrapper::InitializeAnalyticsWithConsent();
}
