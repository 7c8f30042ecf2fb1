#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "AbsoluteUri.h"
#include "HeaderDictionary.h"
#include "ServerObjectMessage.h"

namespace Skein::ServerObjects {

// A REST call to make on the backend's behalf. Absent members travel as nil; a nil read
// back gives the member's creation value.
class RESTRequestMessage : public ServerObjectMessage {
public:
    static constexpr std::string_view kDefaultBody = "";
    static constexpr std::string_view kDefaultContentType = "application/json";
    static constexpr std::string_view kDefaultMethod = "GET";

    std::optional<HeaderDictionary> Headers;
    std::optional<std::string> Body = std::string(kDefaultBody);
    std::optional<std::string> ContentType = std::string(kDefaultContentType);
    std::optional<std::string> Method = std::string(kDefaultMethod);
    std::optional<AbsoluteUri> Uri;

    friend bool operator==(const RESTRequestMessage&, const RESTRequestMessage&) = default;
};

}  // namespace Skein::ServerObjects
