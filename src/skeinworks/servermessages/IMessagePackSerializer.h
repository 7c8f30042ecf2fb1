#pragma once

#include <memory>
#include <typeindex>

#include <msgpack.hpp>

#include "ByteSink.h"

namespace Skein::ServerObjects {

class ServerObjectMessage;

// Writes and reads the MessagePack form of one message type. Reading always makes a new
// message; there is no reading into an existing one.
class IMessagePackSerializer {
public:
    virtual ~IMessagePackSerializer() = default;

    virtual std::type_index TargetType() const = 0;
    // Writes `message`, whose run-time type must be TargetType().
    virtual void PackTo(MessagePacker& packer, const ServerObjectMessage& message) const = 0;
    // A new message read from `item`, an array or a map; MessageSerializationError when it
    // cannot be read.
    virtual std::unique_ptr<ServerObjectMessage> UnpackFrom(const msgpack::object& item) const = 0;
};

}  // namespace Skein::ServerObjects
