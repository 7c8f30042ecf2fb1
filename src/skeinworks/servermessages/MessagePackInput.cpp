#include "MessagePackInput.h"

#include <string>

#include "MessageSerializationError.h"

namespace Skein::ServerObjects::MessagePackInput {

namespace {

// Strings, binaries and extensions are never copied: the caller keeps the bytes alive.
bool ReferToInput(msgpack::type::object_type, std::size_t, void*) {
    return true;
}

}  // namespace

msgpack::object_handle UnpackWhole(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        throw MessageSerializationError("message body: empty");
    }
    const msgpack::unpack_limit limits(kMaxItems, kMaxItems, kMaxBytes, kMaxBytes, kMaxBytes,
                                       kMaxDepth);
    std::size_t offset = 0;
    msgpack::object_handle item;
    try {
        item = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), offset,
                               ReferToInput, nullptr, limits);
    } catch (const msgpack::unpack_error& error) {
        throw MessageSerializationError(std::string("message body: ") + error.what());
    }
    if (offset != bytes.size()) {
        throw MessageSerializationError("message body: " + std::to_string(bytes.size() - offset) +
                                        " byte(s) after its end");
    }
    return item;
}

}  // namespace Skein::ServerObjects::MessagePackInput
