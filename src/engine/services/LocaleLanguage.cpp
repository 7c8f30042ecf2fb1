/*
 * Turns locale names into a SystemLanguage. FromEnvironment walks the variables in order, cuts a
 * "LANGUAGE" value at its colons, drops entries that name no language and hands the rest to
 * FromLocale one at a time. FromLocale strips codeset and modifier, lowers the case and looks the
 * language code up in a table; Chinese is decided apart, by region or script. The helpers mostly
 * return views into their argument, so that text must outlive them.
 */
#include "LocaleLanguage.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using L = SystemLanguage;

// ISO 639 codes, with the older and the individual codes glibc still knows for the same
// languages.
constexpr std::pair<std::string_view, SystemLanguage> kLanguageCodes[] = {
    {"af", L::Afrikaans},     {"ar", L::Arabic},        {"eu", L::Basque},
    {"be", L::Belarusian},    {"bg", L::Bulgarian},     {"ca", L::Catalan},
    {"cs", L::Czech},         {"da", L::Danish},        {"nl", L::Dutch},
    {"en", L::English},       {"et", L::Estonian},      {"fo", L::Faroese},
    {"fi", L::Finnish},       {"fr", L::French},        {"de", L::German},
    {"el", L::Greek},         {"he", L::Hebrew},        {"iw", L::Hebrew},
    {"hi", L::Hindi},         {"hu", L::Hungarian},     {"is", L::Icelandic},
    {"id", L::Indonesian},    {"in", L::Indonesian},    {"it", L::Italian},
    {"ja", L::Japanese},      {"ko", L::Korean},        {"lv", L::Latvian},
    {"lt", L::Lithuanian},    {"no", L::Norwegian},     {"nb", L::Norwegian},
    {"nn", L::Norwegian},     {"pl", L::Polish},        {"pt", L::Portuguese},
    {"ro", L::Romanian},      {"ru", L::Russian},       {"sh", L::SerboCroatian},
    {"sr", L::SerboCroatian}, {"hr", L::SerboCroatian}, {"bs", L::SerboCroatian},
    {"sk", L::Slovak},        {"sl", L::Slovenian},     {"es", L::Spanish},
    {"sv", L::Swedish},       {"th", L::Thai},          {"tr", L::Turkish},
    {"uk", L::Ukrainian},     {"vi", L::Vietnamese},
};

// Lower case, because FromLocale compares them with an already lowered name.
constexpr std::string_view kSimplifiedChinese[] = {"cn", "sg", "hans"};
constexpr std::string_view kTraditionalChinese[] = {"tw", "hk", "mo", "hant"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // `std::tolower` is undefined for negative values, which a plain char may hold; hence the
        // cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

bool IsOneOf(std::string_view value, const auto& list) {
    for (const std::string_view item : list) {
        if (value == item) {
            return true;
        }
    }
    return false;
}

// The locale without its codeset and modifier: "pt_BR.UTF-8@x" → "pt_BR".
std::string_view LanguageAndRegion(std::string_view locale) {
    return locale.substr(0, locale.find_first_of(".@"));
}

// Empty, "C" and "POSIX" (with any codeset) name no language.
bool NamesLanguage(std::string_view locale) {
    // "C.UTF-8" becomes "C" here, and ".UTF-8" becomes empty.
    const std::string_view name = LanguageAndRegion(locale);
    return !name.empty() && name != "C" && name != "POSIX";
}

// Keeps empty pieces: "de::en" gives "de", "" and "en", and an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // `<=` rather than `<`, so that a separator at the end still yields its empty last piece.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace

SystemLanguage LocaleLanguage::FromLocale(std::string_view locale) {
    // Owns the characters that `language` and `region` point into.
    const std::string name = Lower(LanguageAndRegion(locale));
    const std::size_t languageEnd = std::min(name.find_first_of("_-"), name.size());
    const std::string_view language = std::string_view(name).substr(0, languageEnd);
    if (language == "zh") {
        const std::string_view rest = std::string_view(name).substr(languageEnd);
        // `rest` starts with its separator: "_hant_tw" gives "hant", so a script before the region
        // decides. For "_tw" the search finds nothing, and the huge count is cut to the end of the
        // text. The empty case is kept apart because `substr(1)` would throw on it.
        const std::string_view region =
            rest.empty() ? rest : rest.substr(1, rest.find_first_of("_-", 1) - 1);
        if (IsOneOf(region, kSimplifiedChinese)) {
            return L::ChineseSimplified;
        }
        if (IsOneOf(region, kTraditionalChinese)) {
            return L::ChineseTraditional;
        }
        // Reached without a region and also for one in neither list, such as "zh_MY".
        return L::Chinese;
    }
    for (const auto& [code, member] : kLanguageCodes) {
        // The whole code must match, so "fil" is not taken for "fi".
        if (language == code) {
            return member;
        }
    }
    return L::Unknown;
}

std::optional<SystemLanguage> LocaleLanguage::FromEnvironment(const EnvironmentLookup& lookup) {
    for (const char* variable : kVariables) {
        const char* value = lookup(variable);
        if (!value) {
            continue;
        }
        std::vector<std::string_view> locales = std::string_view(variable) == "LANGUAGE"
                                                    ? Split(value, ':')
                                                    : std::vector<std::string_view>{value};
        // "C:de" keeps "de"; a list left empty counts as unset, and the next variable is tried.
        std::erase_if(locales, [](std::string_view locale) { return !NamesLanguage(locale); });
        if (locales.empty()) {
            continue;
        }
        for (const std::string_view locale : locales) {
            if (const SystemLanguage language = FromLocale(locale); language != L::Unknown) {
                return language;
            }
        }
        // A variable that names some language ends the search even if the game knows none of them:
        // "LANGUAGE=xx" with "LANG=de_DE" gives `Unknown`, not German.
        return L::Unknown;
    }
    return std::nullopt;
}

}  // namespace engine
