#pragma once

// Store paths of the localised strings and the player's settings.
class ConfigDataPaths {
public:
    static constexpr const char* LOCAL_STRINGS = "LocalStrings";
    static constexpr const char* CONSENT_GIVEN = "settings.consent";
    static constexpr const char* USER_ID = "settings.userid";
};
