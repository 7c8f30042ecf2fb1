#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "skeinworks/client/data/ValueTraits.h"

// The player's answer to the analytics consent question, at "settings.consent". Stored
// settings keep it by member name.
enum class ConsentState : std::int32_t { Unknown = 0, Granted = 1, Denied = 2 };

template <>
struct Skein::EnumInfo<ConsentState> {
    static constexpr std::string_view kName = "ConsentState";
    static constexpr std::array kMembers = {std::pair{"Unknown", ConsentState::Unknown},
                                            std::pair{"Granted", ConsentState::Granted},
                                            std::pair{"Denied", ConsentState::Denied}};
};
