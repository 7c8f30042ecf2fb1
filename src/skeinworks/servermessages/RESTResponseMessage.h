#pragma once

#include <optional>
#include <string>

#include "HeaderDictionary.h"
#include "HttpStatusCode.h"
#include "RESTRequestMessage.h"
#include "ServerObjectMessage.h"

namespace Skein::ServerObjects {

// The answer to a REST call. Body and ContentType start as a request's do.
class RESTResponseMessage : public ServerObjectMessage {
public:
    std::optional<std::string> Body = std::string(RESTRequestMessage::kDefaultBody);
    std::optional<std::string> ContentType = std::string(RESTRequestMessage::kDefaultContentType);
    std::optional<HeaderDictionary> Headers;
    HttpStatusCode httpStatusCode = HttpStatusCode::Ok;

    friend bool operator==(const RESTResponseMessage&, const RESTResponseMessage&) = default;
};

}  // namespace Skein::ServerObjects
