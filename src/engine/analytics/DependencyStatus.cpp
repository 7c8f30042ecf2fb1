/*
 * Turns a status into its text with a switch; a value outside the enum, possible through a cast,
 * gives "Unknown".
 */
#include "DependencyStatus.h"

namespace engine {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
    }
    return "Unknown";
}

}  // namespace engine
