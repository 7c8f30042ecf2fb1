#pragma once

#include <string>

namespace Skein::ServerObjects {

// Where a message came from: the id of a server object, or an id the messaging layer
// reserves for a source of its own. Empty when not known. Never part of a message's bytes.
struct MessageDest {
    std::string id;

    friend bool operator==(const MessageDest&, const MessageDest&) = default;
};

}  // namespace Skein::ServerObjects
