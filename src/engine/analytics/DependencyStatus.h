#pragma once

#include <string_view>

namespace engine {

// The result of the analytics client's dependency check: whether the client can work.
enum class DependencyStatus {
    Available,
    // There is no place to keep events (no folder for the player's state is known).
    UnavailableMissing,
    // The client's place for events exists but may not be written to.
    UnavailablePermission,
};

// The member's name, as written above.
std::string_view DependencyStatusName(DependencyStatus status);

}  // namespace engine
