#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "skeinworks/client/data/ValueTraits.h"

// The steps of the new-player tutorial, in order, at "tutorial.current_step". Stored
// settings keep the step by member name; nothing stored reads as `selectcolor`.
enum class TutorialSteps : std::int32_t {
    selectcolor = 0,
    startingpoint = 1,
    clickspot = 2,
    spotsdiscovered = 3,
    complete = 4,
};

template <>
struct Skein::EnumInfo<TutorialSteps> {
    static constexpr std::string_view kName = "TutorialSteps";
    static constexpr std::array kMembers = {
        std::pair{"selectcolor", TutorialSteps::selectcolor},
        std::pair{"startingpoint", TutorialSteps::startingpoint},
        std::pair{"clickspot", TutorialSteps::clickspot},
        std::pair{"spotsdiscovered", TutorialSteps::spotsdiscovered},
        std::pair{"complete", TutorialSteps::complete}};
};
