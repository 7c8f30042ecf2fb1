#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <msgpack.hpp>

#include "AbsoluteUri.h"
#include "ByteSink.h"
#include "HeaderDictionary.h"
#include "HttpStatusCode.h"

// How each member type of a message is written and read. Absent texts, dictionaries and
// URIs are written as nil; the URI as its text; the status code by its integer value.
//
// Readers throw MessageSerializationError for a wrong item type, a number that does not
// fit, a text that is not UTF-8, an invalid URI or a header field named twice. A nil for a
// member that can be absent leaves the member as it is: nil stands for the member's
// default, never for an absent value. A nil for a number is refused.
namespace Skein::ServerObjects::MessagePackMembers {

void Pack(MessagePacker& packer, const std::optional<std::string>& text);
void Pack(MessagePacker& packer, const std::optional<HeaderDictionary>& headers);
void Pack(MessagePacker& packer, const std::optional<AbsoluteUri>& uri);
void Pack(MessagePacker& packer, std::int32_t number);
void Pack(MessagePacker& packer, HttpStatusCode code);
// A member's name, as the key of the map layout.
void PackName(MessagePacker& packer, std::string_view name);

void Unpack(const msgpack::object& item, std::optional<std::string>& text);
void Unpack(const msgpack::object& item, std::optional<HeaderDictionary>& headers);
void Unpack(const msgpack::object& item, std::optional<AbsoluteUri>& uri);
void Unpack(const msgpack::object& item, std::int32_t& number);
void Unpack(const msgpack::object& item, HttpStatusCode& code);

}  // namespace Skein::ServerObjects::MessagePackMembers
