#pragma once

#include "SerializationContext.h"

namespace Skein::Generated {

// Installs the serializers of this program's message types in a serialization context.
class MessagePackRegistration {
public:
    // Serializers of server-object types: this program has none.
    static void RegisterServerObjectSerializers(ServerObjects::SerializationContext& context);
    // The serializers of RESTRequestMessage and RESTResponseMessage, bound to `context`,
    // which must outlive them.
    static void RegisterSoMessageSerializers(ServerObjects::SerializationContext& context);
};

}  // namespace Skein::Generated
