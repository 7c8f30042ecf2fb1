/*
 * Defines the possible verdicts on a guess and gives the data layer their names.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "skeinworks/client/data/ValueTraits.h"

// The verdict on one guess.
enum class GuessResult : std::int32_t { Correct = 0, Incorrect = 1, Invalid = 2 };

template <>
struct Skein::EnumInfo<GuessResult> {
    static constexpr std::string_view kName = "GuessResult";
    // Written by hand beside the enum: renaming or adding a verdict above leaves these texts
    // unchanged.
    static constexpr std::array kMembers = {std::pair{"Correct", GuessResult::Correct},
                                            std::pair{"Incorrect", GuessResult::Incorrect},
                                            std::pair{"Invalid", GuessResult::Invalid}};
};
