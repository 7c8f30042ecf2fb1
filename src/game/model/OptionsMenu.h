/*
 * Defines the option categories together with the name table that describes them to the store.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "skeinworks/client/data/ValueTraits.h"

// The category page shown on the options page, at "ui.options.menu".
enum class OptionsMenu : std::int32_t { None = 0, Audio = 1, Graphics = 2, Codes = 3 };

template <>
struct Skein::EnumInfo<OptionsMenu> {
    static constexpr std::string_view kName = "OptionsMenu";
    // Pairs each enumerator with its text name, so a new category needs an entry here too.
    static constexpr std::array kMembers = {
        std::pair{"None", OptionsMenu::None}, std::pair{"Audio", OptionsMenu::Audio},
        std::pair{"Graphics", OptionsMenu::Graphics}, std::pair{"Codes", OptionsMenu::Codes}};
};
