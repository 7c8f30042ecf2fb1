/*
 * Checks how a language is chosen from environment variables, how a single locale name maps to a
 * language, and that language names are distinct. The first two tests run tables of inputs and
 * expected results, and each failure prints the input it came from. The environment is passed in
 * as a lookup function, so the real variables of the process are neither read nor changed.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/services/LocaleLanguage.h"

namespace engine {
namespace {

using L = SystemLanguage;

// An expected nullopt means that no variable counts as set; Unknown means that one does, but names
// no language the game has.
struct EnvironmentCase {
    std::map<std::string, std::string> variables;
    std::optional<SystemLanguage> expected;
};

// The quotes keep an empty value visible in a failure message, apart from a variable that is
// absent.
std::string Describe(const std::map<std::string, std::string>& variables) {
    std::string text;
    for (const auto& [name, value] : variables) {
        text += name + "=\"" + value + "\" ";
    }
    return text;
}

// The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG. With LANGUAGE "pt_BR:en" and LC_ALL "fr_FR"
// the list is tried first and its first entry gives Portuguese.
TEST(LocaleLanguageTest, TheFirstSetVariableInGettextOrderGivesTheLanguage) {
    const EnvironmentCase cases[] = {
        {{}, std::nullopt},
        {{{"LANG", "de_DE.UTF-8"}}, L::German},
        {{{"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, L::Spanish},
        {{{"LC_ALL", "fr_FR"}, {"LC_MESSAGES", "es_ES"}, {"LANG", "de_DE"}}, L::French},
        {{{"LANGUAGE", "pt_BR:en"}, {"LC_ALL", "fr_FR"}}, L::Portuguese},
        // Of a LANGUAGE list, the first language the game names; unknown ones are passed over.
        {{{"LANGUAGE", "ga_IE:cy:it"}, {"LANG", "de_DE"}}, L::Italian},
        {{{"LANGUAGE", "ga_IE:cy"}, {"LANG", "de_DE"}}, L::Unknown},
        {{{"LANGUAGE", "::nl"}}, L::Dutch},
        // Empty values and the C and POSIX locales count as unset.
        {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "it_IT.UTF-8"}}, L::Italian},
        {{{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, L::Japanese},
        {{{"LC_ALL", "C.UTF-8"}, {"LC_MESSAGES", "POSIX"}, {"LANG", "ko_KR"}}, L::Korean},
        {{{"LANGUAGE", "C:POSIX"}, {"LANG", "sv_SE"}}, L::Swedish},
        {{{"LC_ALL", "C"}, {"LANG", "POSIX"}}, std::nullopt},
        // A set variable with a language the game does not name gives Unknown, not a later one.
        {{{"LC_ALL", "ga_IE.UTF-8"}, {"LANG", "de_DE"}}, L::Unknown},
    };
    for (const EnvironmentCase& test : cases) {
        // Returns nullptr for an absent variable, as getenv does, and an empty string for one set
        // to nothing. The pointer leads into the case's own map, which outlives the call.
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = test.variables.find(name);
            return found == test.variables.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(LocaleLanguage::FromEnvironment(lookup), test.expected)
            << Describe(test.variables);
    }
}

// Case is ignored, "-" works like "_", and the encoding or modifier at the end is dropped. The
// language code must match as a whole, so "english" and "e" give Unknown. Chinese also depends on
// what follows: CN, SG or Hans give Simplified, TW, HK, MO or Hant give Traditional, and a bare
// "zh" gives Chinese.
TEST(LocaleLanguageTest, LocaleNamesGiveTheGamesLanguages) {
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"en_US.UTF-8", L::English},
        {"en", L::English},
        {"EN_gb", L::English},
        {"pt_BR.ISO-8859-1", L::Portuguese},
        {"sr_RS@latin", L::SerboCroatian},
        {"hr_HR", L::SerboCroatian},
        {"bs", L::SerboCroatian},
        {"nb_NO.UTF-8", L::Norwegian},
        {"nn", L::Norwegian},
        {"iw_IL", L::Hebrew},
        {"he", L::Hebrew},
        {"in_ID", L::Indonesian},
        {"hi_IN", L::Hindi},
        {"eu_ES", L::Basque},
        {"fo_FO", L::Faroese},
        {"zh_CN.UTF-8", L::ChineseSimplified},
        {"zh_SG", L::ChineseSimplified},
        {"zh-Hans", L::ChineseSimplified},
        {"zh_TW.UTF-8", L::ChineseTraditional},
        {"zh_HK", L::ChineseTraditional},
        {"zh-MO", L::ChineseTraditional},
        {"zh_Hant_TW", L::ChineseTraditional},
        {"zh", L::Chinese},
        {"zh.UTF-8", L::Chinese},
        {"ga_IE", L::Unknown},
        {"english", L::Unknown},
        {"e", L::Unknown},
        {"", L::Unknown},
    };
    for (const auto& [locale, expected] : cases) {
        EXPECT_EQ(LocaleLanguage::FromLocale(locale), expected) << locale;
    }
}

TEST(SystemLanguageTest, EveryLanguageHasANameOfItsOwn) {
    std::set<std::string_view> names;
    // Runs over the values from 0 to Vietnamese, so a language added after Vietnamese is covered
    // only once this bound is moved.
    for (int value = 0; value <= static_cast<int>(L::Vietnamese); ++value) {
        names.insert(SystemLanguageName(static_cast<SystemLanguage>(value)));
    }
    // A set drops duplicates, so its size reaches the number of values only if no two share a
    // name.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(L::Vietnamese) + 1);
    EXPECT_EQ(SystemLanguageName(L::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(SystemLanguageName(L::SerboCroatian), "SerboCroatian");
    EXPECT_EQ(SystemLanguageName(L::Unknown), "Unknown");
}

}  // namespace
}  // namespace engine
