#pragma once

#include "MessagePackSerializer.h"
#include "RESTResponseMessage.h"
#include "SerializationContext.h"

namespace SkeinMsgPkDeserializers {

// The MessagePack form of RESTResponseMessage.
class Skein_ServerObjects_RESTResponseMessageSerializer final
    : public Skein::ServerObjects::MessagePackSerializer<
          Skein::ServerObjects::RESTResponseMessage> {
public:
    explicit Skein_ServerObjects_RESTResponseMessageSerializer(
        const Skein::ServerObjects::SerializationContext& context);
};

}  // namespace SkeinMsgPkDeserializers
