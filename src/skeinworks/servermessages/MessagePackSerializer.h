#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include <msgpack.hpp>

#include "IMessagePackSerializer.h"
#include "MessageSerializationError.h"
#include "SerializationContext.h"
#include "ServerObjectMessage.h"
#include "WireMember.h"

namespace Skein::ServerObjects {

// A serializer for Message driven by its table of members in wire order: the position in
// the table is the index in the array layout, the name the key in the map layout.
//
// Reading starts from a new Message with its creation values. An array sets the members
// it reaches by position and ignores elements beyond the table; a map sets the members
// its keys name, in order (a key given twice is read twice), and ignores keys that name
// no member.
template <class Message>
class MessagePackSerializer : public IMessagePackSerializer {
public:
    std::type_index TargetType() const final { return typeid(Message); }

    void PackTo(MessagePacker& packer, const ServerObjectMessage& message) const final {
        assert(typeid(message) == typeid(Message) &&
               "MessagePackSerializer::PackTo: a message of another type");
        const auto& typed = static_cast<const Message&>(message);
        const auto count = static_cast<std::uint32_t>(members_.size());
        if (context_.Method() == SerializationMethod::Map) {
            packer.pack_map(count);
            for (const WireMember<Message>& member : members_) {
                MessagePackMembers::PackName(packer, member.name);
                member.pack(packer, typed);
            }
        } else {
            packer.pack_array(count);
            for (const WireMember<Message>& member : members_) {
                member.pack(packer, typed);
            }
        }
    }

    std::unique_ptr<ServerObjectMessage> UnpackFrom(const msgpack::object& item) const final {
        auto message = std::make_unique<Message>();
        if (item.type == msgpack::type::ARRAY) {
            const std::size_t count = std::min<std::size_t>(item.via.array.size, members_.size());
            for (std::size_t i = 0; i < count; ++i) {
                UnpackMember(members_[i], item.via.array.ptr[i], *message);
            }
        } else if (item.type == msgpack::type::MAP) {
            for (const msgpack::object_kv& pair : std::span(item.via.map.ptr, item.via.map.size)) {
                if (pair.key.type != msgpack::type::STR) {
                    throw MessageSerializationError(std::string(typeName_) +
                                                    ": a member key is not a string");
                }
                const std::string_view key(pair.key.via.str.ptr, pair.key.via.str.size);
                const auto member = std::find_if(members_.begin(), members_.end(),
                                                 [key](const auto& m) { return m.name == key; });
                if (member != members_.end()) {
                    UnpackMember(*member, pair.val, *message);
                }
            }
        } else {
            throw MessageSerializationError(std::string(typeName_) + ": not an array or a map");
        }
        return message;
    }

protected:
    // `members` and `typeName` (used in errors) must outlive the serializer; `context`
    // decides the layout written.
    MessagePackSerializer(const SerializationContext& context, std::string_view typeName,
                          std::span<const WireMember<Message>> members)
        : context_(context), typeName_(typeName), members_(members) {}

private:
    void UnpackMember(const WireMember<Message>& member, const msgpack::object& item,
                      Message& message) const {
        try {
            member.unpack(item, message);
        } catch (const MessageSerializationError& error) {
            throw MessageSerializationError(std::string(typeName_) + "." +
                                            std::string(member.name) + ": " + error.what());
        }
    }

    const SerializationContext& context_;
    std::string_view typeName_;
    std::span<const WireMember<Message>> members_;
};

}  // namespace Skein::ServerObjects
