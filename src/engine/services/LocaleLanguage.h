#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "SystemLanguage.h"

namespace engine {

// The player's language from locale names, the way gettext reads them.
class LocaleLanguage {
public:
    // Gives the value of an environment variable, or null when it is unset.
    using EnvironmentLookup = std::function<const char*(const char*)>;

    // Read in this order; the first one set counts. "LANGUAGE" may list several locales
    // separated by ':'.
    static constexpr std::array<const char*, 4> kVariables = {"LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                                              "LANG"};

    // The language of a locale name such as "pt_BR.UTF-8", "sr_RS@latin", "zh-TW" or "de"
    // (letter case ignored). Chinese is simplified for China and Singapore, traditional for
    // Taiwan, Hong Kong and Macau (or the scripts "Hans" and "Hant"), plain Chinese without a
    // region. `Unknown` for a language the game does not name.
    static SystemLanguage FromLocale(std::string_view locale);

    // The language of the first variable of `kVariables` that is set to a locale; empty
    // values and the locales "C" and "POSIX" count as unset. Of a "LANGUAGE" list, the first
    // locale of a language the game names is taken. Nothing when no variable is set.
    static std::optional<SystemLanguage> FromEnvironment(const EnvironmentLookup& lookup);
};

}  // namespace engine
