#pragma once

#include <stdexcept>

namespace Skein::ServerObjects {

// A message body that cannot be read: malformed or oversized MessagePack, bytes after the
// body, a wrong item type, a number out of range, a nil where a number belongs, a text that
// is not UTF-8. The partly read message is dropped.
class MessageSerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Skein::ServerObjects
