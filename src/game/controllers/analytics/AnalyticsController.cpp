/*
 * Passes the player's consent answer to the store and the client, and reads the system and
 * language values from the platform.
 */
#include "AnalyticsController.h"

#include "AnalyticsWrapper.h"
#include "engine/services/Services.h"
#include "game/model/Vars.h"

void AnalyticsController::SetConsent(ConsentState state) {
    Vars::SetConsentGiven(state);
    // Takes effect even without an AnalyticsConsentListener; with one, the same state is applied
    // twice.
    AnalyticsWrapper::ApplyConsentState(state);
}

void AnalyticsController::GiveConsent() {
    SetConsent(ConsentState::Granted);
}

void AnalyticsController::DenyConsent() {
    SetConsent(ConsentState::Denied);
}

std::string AnalyticsController::GetUserOS() {
    return engine::Services::Application().OperatingSystem();
}

std::string AnalyticsController::GetUserLanguage() {
    return std::string(
        engine::SystemLanguageName(engine::Services::Application().GetSystemLanguage()));
}
