#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "skeinworks/client/data/ValueTraits.h"

namespace engine {

// The player's language as the system reports it. The names are part of what the game
// shows and sends ("English", "ChineseSimplified", "Unknown"): `Unknown` is a language the
// system names but the game does not, or no language at all.
enum class SystemLanguage : std::int32_t {
    Unknown,
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    ChineseSimplified,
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
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

// The member's name, as written above.
std::string_view SystemLanguageName(SystemLanguage language);

}  // namespace engine

template <>
struct Skein::EnumInfo<engine::SystemLanguage> {
    using L = engine::SystemLanguage;
    static constexpr std::string_view kName = "SystemLanguage";
    static constexpr std::array kMembers = {
        std::pair{"Unknown", L::Unknown},
        std::pair{"Afrikaans", L::Afrikaans},
        std::pair{"Arabic", L::Arabic},
        std::pair{"Basque", L::Basque},
        std::pair{"Belarusian", L::Belarusian},
        std::pair{"Bulgarian", L::Bulgarian},
        std::pair{"Catalan", L::Catalan},
        std::pair{"Chinese", L::Chinese},
        std::pair{"ChineseSimplified", L::ChineseSimplified},
        std::pair{"ChineseTraditional", L::ChineseTraditional},
        std::pair{"Czech", L::Czech},
        std::pair{"Danish", L::Danish},
        std::pair{"Dutch", L::Dutch},
        std::pair{"English", L::English},
        std::pair{"Estonian", L::Estonian},
        std::pair{"Faroese", L::Faroese},
        std::pair{"Finnish", L::Finnish},
        std::pair{"French", L::French},
        std::pair{"German", L::German},
        std::pair{"Greek", L::Greek},
        std::pair{"Hebrew", L::Hebrew},
        std::pair{"Hindi", L::Hindi},
        std::pair{"Hungarian", L::Hungarian},
        std::pair{"Icelandic", L::Icelandic},
        std::pair{"Indonesian", L::Indonesian},
        std::pair{"Italian", L::Italian},
        std::pair{"Japanese", L::Japanese},
        std::pair{"Korean", L::Korean},
        std::pair{"Latvian", L::Latvian},
        std::pair{"Lithuanian", L::Lithuanian},
        std::pair{"Norwegian", L::Norwegian},
        std::pair{"Polish", L::Polish},
        std::pair{"Portuguese", L::Portuguese},
        std::pair{"Romanian", L::Romanian},
        std::pair{"Russian", L::Russian},
        std::pair{"SerboCroatian", L::SerboCroatian},
        std::pair{"Slovak", L::Slovak},
        std::pair{"Slovenian", L::Slovenian},
        std::pair{"Spanish", L::Spanish},
        std::pair{"Swedish", L::Swedish},
        std::pair{"Thai", L::Thai},
        std::pair{"Turkish", L::Turkish},
        std::pair{"Ukrainian", L::Ukrainian},
        std::pair{"Vietnamese", L::Vietnamese},
    };
};
