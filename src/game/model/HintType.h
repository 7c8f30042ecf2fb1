#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "skeinworks/client/data/ValueTraits.h"

// How many of a spot's hidden neighbours have the selected colour: none, some or all.
enum class HintType : std::int32_t { None = 0, Some = 1, All = 2 };

template <>
struct Skein::EnumInfo<HintType> {
    static constexpr std::string_view kName = "HintType";
    static constexpr std::array kMembers = {std::pair{"None", HintType::None},
                                            std::pair{"Some", HintType::Some},
                                            std::pair{"All", HintType::All}};
};
