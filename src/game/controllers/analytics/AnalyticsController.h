#pragma once

#include <string>

#include "game/model/ConsentState.h"

// The player's consent answer, and the two user property values the analytics client is
// given.
class AnalyticsController {
public:
    // Stores `state` at "settings.consent" and applies it to the client: Granted switches
    // collection on; Denied and Unknown (no answer) give denied consent and switch it off.
    static void SetConsent(ConsentState state);
    static void GiveConsent();
    static void DenyConsent();

    // The operating system's description as the platform gives it, e.g. "Linux 6.1.0".
    static std::string GetUserOS();
    // The name of the system language, e.g. "English", "ChineseSimplified", "Unknown".
    static std::string GetUserLanguage();
};
