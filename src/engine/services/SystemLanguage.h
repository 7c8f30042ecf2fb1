/*
 * Lists the languages and pairs each with its text in a compile-time table, which
 * SystemLanguageName searches. A new language needs a member here, a row in the table and a larger
 * array size. More rows than the size do not compile, while a missing row would leave an empty
 * name paired with `Unknown`.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace engine {

// The player's language as the system reports it. The names are part of what the game
// shows and sends ("English", "ChineseSimplified", "Unknown"): `Unknown` is a language the
// system names but the game does not, or no language at all.
enum class SystemLanguage : std::int32_t {
    // Zero, so also what a value-initialised SystemLanguage holds. The others count up from here,
    // and a member put in the middle shifts the number of every later one.
    Unknown,
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    // For "zh" alone or with a region in neither list, such as "zh_MY".
    Chinese,
    // From "zh_CN", "zh_SG" or "zh_Hans"; "zh_Hans_HK" lands here too, as the script comes first.
    ChineseSimplified,
    // From "zh_TW", "zh_HK", "zh_MO" or "zh_Hant".
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    // Found under both "he" and the older "iw".
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    // Found under both "id" and the older "in".
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    // Shared by "no", "nb" and "nn", so the two written forms are not told apart.
    Norwegian,
    Polish,
    // The region is not looked at: "pt_BR" and "pt_PT" both give this.
    Portuguese,
    Romanian,
    Russian,
    // Shared by "sh", "sr", "hr" and "bs": "hr_HR" and "sr_RS@latin" give the same member.
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    // Number 43, which makes the 44 entries of the table below.
    Vietnamese,
};

// Every language with its name, as written above, in declaration order.
inline constexpr std::array<std::pair<std::string_view, SystemLanguage>, 44> kSystemLanguageNames =
    {{
        {"Unknown", SystemLanguage::Unknown},
        {"Afrikaans", SystemLanguage::Afrikaans},
        {"Arabic", SystemLanguage::Arabic},
        {"Basque", SystemLanguage::Basque},
        {"Belarusian", SystemLanguage::Belarusian},
        {"Bulgarian", SystemLanguage::Bulgarian},
        {"Catalan", SystemLanguage::Catalan},
        {"Chinese", SystemLanguage::Chinese},
        {"ChineseSimplified", SystemLanguage::ChineseSimplified},
        {"ChineseTraditional", SystemLanguage::ChineseTraditional},
        {"Czech", SystemLanguage::Czech},
        {"Danish", SystemLanguage::Danish},
        {"Dutch", SystemLanguage::Dutch},
        {"English", SystemLanguage::English},
        {"Estonian", SystemLanguage::Estonian},
        {"Faroese", SystemLanguage::Faroese},
        {"Finnish", SystemLanguage::Finnish},
        {"French", SystemLanguage::French},
        {"German", SystemLanguage::German},
        {"Greek", SystemLanguage::Greek},
        {"Hebrew", SystemLanguage::Hebrew},
        {"Hindi", SystemLanguage::Hindi},
        {"Hungarian", SystemLanguage::Hungarian},
        {"Icelandic", SystemLanguage::Icelandic},
        {"Indonesian", SystemLanguage::Indonesian},
        {"Italian", SystemLanguage::Italian},
        {"Japanese", SystemLanguage::Japanese},
        {"Korean", SystemLanguage::Korean},
        {"Latvian", SystemLanguage::Latvian},
        {"Lithuanian", SystemLanguage::Lithuanian},
        {"Norwegian", SystemLanguage::Norwegian},
        {"Polish", SystemLanguage::Polish},
        {"Portuguese", SystemLanguage::Portuguese},
        {"Romanian", SystemLanguage::Romanian},
        {"Russian", SystemLanguage::Russian},
        {"SerboCroatian", SystemLanguage::SerboCroatian},
        {"Slovak", SystemLanguage::Slovak},
        {"Slovenian", SystemLanguage::Slovenian},
        {"Spanish", SystemLanguage::Spanish},
        {"Swedish", SystemLanguage::Swedish},
        {"Thai", SystemLanguage::Thai},
        {"Turkish", SystemLanguage::Turkish},
        {"Ukrainian", SystemLanguage::Ukrainian},
        {"Vietnamese", SystemLanguage::Vietnamese},
    }};

// The member's name, as written above.
std::string_view SystemLanguageName(SystemLanguage language);

}  // namespace engine
