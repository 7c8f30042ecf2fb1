#pragma once

#include "MessagePackSerializer.h"
#include "RESTRequestMessage.h"
#include "SerializationContext.h"

namespace SkeinMsgPkDeserializers {

// The MessagePack form of RESTRequestMessage.
class Skein_ServerObjects_RESTRequestMessageSerializer final
    : public Skein::ServerObjects::MessagePackSerializer<Skein::ServerObjects::RESTRequestMessage> {
public:
    explicit Skein_ServerObjects_RESTRequestMessageSerializer(
        const Skein::ServerObjects::SerializationContext& context);
};

}  // namespace SkeinMsgPkDeserializers
