#include "Skein_ServerObjects_RESTResponseMessageSerializer.h"

#include <array>

namespace SkeinMsgPkDeserializers {

namespace {

using Skein::ServerObjects::RESTResponseMessage;
using Member = Skein::ServerObjects::WireMember<RESTResponseMessage>;

// Wire order: the member names sorted alphabetically, ignoring case.
constexpr std::array kMembers{
    Member::Of<&RESTResponseMessage::Body>("Body"),
    Member::Of<&RESTResponseMessage::ContentType>("ContentType"),
    Member::Of<&RESTResponseMessage::Headers>("Headers"),
    Member::Of<&RESTResponseMessage::httpStatusCode>("httpStatusCode"),
    Member::Of<&RESTResponseMessage::remainingHops>("remainingHops"),
};

}  // namespace

Skein_ServerObjects_RESTResponseMessageSerializer::
    Skein_ServerObjects_RESTResponseMessageSerializer(
        const Skein::ServerObjects::SerializationContext& context)
    : MessagePackSerializer(context, "RESTResponseMessage", kMembers) {}

}  // namespace SkeinMsgPkDeserializers
