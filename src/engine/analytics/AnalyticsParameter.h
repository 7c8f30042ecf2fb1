#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// One typed parameter of an analytics event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

}  // namespace engine
