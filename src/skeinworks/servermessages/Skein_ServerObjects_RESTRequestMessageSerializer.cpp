#include "Skein_ServerObjects_RESTRequestMessageSerializer.h"

#include <array>

namespace SkeinMsgPkDeserializers {

namespace {

using Skein::ServerObjects::RESTRequestMessage;
using Member = Skein::ServerObjects::WireMember<RESTRequestMessage>;

// Wire order: the member names sorted alphabetically, ignoring case.
constexpr std::array kMembers{
    Member::Of<&RESTRequestMessage::Body>("Body"),
    Member::Of<&RESTRequestMessage::ContentType>("ContentType"),
    Member::Of<&RESTRequestMessage::Headers>("Headers"),
    Member::Of<&RESTRequestMessage::Method>("Method"),
    Member::Of<&RESTRequestMessage::remainingHops>("remainingHops"),
    Member::Of<&RESTRequestMessage::Uri>("Uri"),
};

}  // namespace

Skein_ServerObjects_RESTRequestMessageSerializer::Skein_ServerObjects_RESTRequestMessageSerializer(
    const Skein::ServerObjects::SerializationContext& context)
    : MessagePackSerializer(context, "RESTRequestMessage", kMembers) {}

}  // namespace SkeinMsgPkDeserializers
