#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AnalyticsParameter.h"

namespace engine {

// The JSON form of one analytics event, one line without its line break:
//   {"name":"level_end","parameters":[{"name":"id","type":"int64","value":3},
//    {"name":"time","type":"double","value":12.5},{"name":"level_theme","type":"text",
//    "value":"sea"}],"user_id":"...","user_properties":{"user_os":"Linux 6.1"}}
// Parameters keep their order. "user_id" and "user_properties" are present only when set.
// A double that is not finite is written as the text "NaN", "Infinity" or "-Infinity",
// which JSON numbers cannot hold.
class AnalyticsEventLine {
public:
    using UserProperties = std::vector<std::pair<std::string, std::string>>;

    static std::string Format(std::string_view name,
                              const std::vector<AnalyticsParameter>& parameters,
                              const std::optional<std::string>& userId,
                              const UserProperties& userProperties);

    // `text` as a JSON string, quotes included. Bytes that are not valid UTF-8 become
    // U+FFFD, so the line is always valid JSON.
    static std::string Quote(std::string_view text);
};

}  // namespace engine
