#pragma once

#include <string_view>

#include <msgpack.hpp>

#include "ByteSink.h"
#include "MessagePackMembers.h"

namespace Skein::ServerObjects {

// One member of a message as it travels: its key in the map layout, and how it is written
// and read (MessagePackMembers decides by the member's type).
template <class Message>
struct WireMember {
    std::string_view name;
    void (*pack)(MessagePacker& packer, const Message& message);
    void (*unpack)(const msgpack::object& item, Message& message);

    // The member `Field` of Message, which may belong to one of its bases.
    template <auto Field>
    static constexpr WireMember Of(std::string_view name) {
        return {name,
                [](MessagePacker& packer, const Message& message) {
                    MessagePackMembers::Pack(packer, message.*Field);
                },
                [](const msgpack::object& item, Message& message) {
                    MessagePackMembers::Unpack(item, message.*Field);
                }};
    }
};

}  // namespace Skein::ServerObjects
