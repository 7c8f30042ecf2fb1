/*
 * Builds the address of the privacy page and has the application open it.
 */
#include "ConsentLinkHandler.h"

#include "engine/services/Services.h"
#include "engine/services/UrlOpener.h"

std::string ConsentLinkHandler::BuiltSite() {
    return TINTWAVE_PRIVACY_SITE;
}

std::string ConsentLinkHandler::PolicyUrl() const {
    // The choice follows the current value of site, a public field that only starts as
    // BuiltSite().
    if (site.empty()) {
        return engine::UrlOpener::FileUrl(engine::Services::Application().AssetsFolder() /
                                          kShippedPage);
    }
    return "https://" + site + kPolicyPath;
}

void ConsentLinkHandler::PrivacyPolicy() {
    engine::Services::Application().OpenURL(PolicyUrl());
}
