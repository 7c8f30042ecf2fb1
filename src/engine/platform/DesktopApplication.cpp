/*
 * Answers the game's questions about its desktop host from the environment, SDL and the kernel.
 * Each query reads its source anew and keeps nothing.
 */
#include "DesktopApplication.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <memory>

#include "engine/services/LocaleLanguage.h"

namespace engine {

SystemLanguage DesktopApplication::GetSystemLanguage() const {
    if (const std::optional<SystemLanguage> language =
            LocaleLanguage::FromEnvironment([](const char* name) { return std::getenv(name); })) {
        return *language;
    }
    // SDL hands over one allocated list, closed by an entry without a language, or null; the
    // deleter frees it on every return.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(),
                                                               &SDL_free);
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        std::string name = locale->language;
        if (locale->country) {
            name += std::string("_") + locale->country;
        }
        // Language "de" with country "AT" is tried as "de_AT"; an unknown one moves on to the next
        // preference.
        if (const SystemLanguage language = LocaleLanguage::FromLocale(name);
            language != SystemLanguage::Unknown) {
            return language;
        }
    }
    return SystemLanguage::Unknown;
}

std::string DesktopApplication::OperatingSystem() const {
    utsname system{};
    if (uname(&system) != 0) {
        return SDL_GetPlatform();
    }
    return std::string(system.sysname) + " " + system.release;
}

std::string DesktopApplication::Version() const {
    return TINTWAVE_VERSION;
}

}  // namespace engine
