#pragma once

#include <string_view>

#include "engine/services/SystemLanguage.h"
#include "skeinworks/client/data/ValueTraits.h"

// The system's language as a value the store can hold, under the engine's names.
template <>
struct Skein::EnumInfo<engine::SystemLanguage> {
    static constexpr std::string_view kName = "SystemLanguage";
    static constexpr std::array kMembers = engine::kSystemLanguageNames;
};
