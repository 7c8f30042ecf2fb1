/*
 * Defines the input kinds and describes them to the data layer by name and value.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "skeinworks/client/data/ValueTraits.h"

// The kind of input the player is using now, at "controls.type".
enum class ControlsType : std::int32_t { Touch = 0, Mouse = 1, Gamepad = 2 };

template <>
struct Skein::EnumInfo<ControlsType> {
    static constexpr std::string_view kName = "ControlsType";
    // Nothing derives this list from the enum, so a new enumerator needs its own pair here.
    static constexpr std::array kMembers = {std::pair{"Touch", ControlsType::Touch},
                                            std::pair{"Mouse", ControlsType::Mouse},
                                            std::pair{"Gamepad", ControlsType::Gamepad}};
};
