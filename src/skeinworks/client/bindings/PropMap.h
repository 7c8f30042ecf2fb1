#pragma once

#include <string>
#include <vector>

namespace Skein {

// One entry of a provider's key map: views reach `target` through the relative key
// "$.<id>" (and the paths below it through "$.<id>.<rest>").
struct PropMap {
    std::string id;
    std::string target;
    bool operator==(const PropMap&) const = default;
};

// Ids to targets, in the order their entries were given; an id appears once.
using KeyMap = std::vector<PropMap>;

}  // namespace Skein
