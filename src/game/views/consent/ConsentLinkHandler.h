#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// The consent dialogue's link to the privacy policy.
class ConsentLinkHandler : public engine::Behaviour {
public:
    // The page's path on the maker's web site.
    static constexpr const char* kPolicyPath = "/index.php/page/privacy-policy";
    // The page shipped with the game, in its packaged files.
    static constexpr const char* kShippedPage = "privacy.html";

    // The maker's web site (a host name) fixed when the game is built; empty when it has none.
    static std::string BuiltSite();

    std::string site = BuiltSite();

    // The address PrivacyPolicy opens: "https://" + site + kPolicyPath, or without a site
    // the file address of the shipped page.
    std::string PolicyUrl() const;
    // Opens the privacy policy in the system browser.
    void PrivacyPolicy();
};
