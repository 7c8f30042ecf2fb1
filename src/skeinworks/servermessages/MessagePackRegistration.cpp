#include "MessagePackRegistration.h"

#include <memory>

#include "Skein_ServerObjects_RESTRequestMessageSerializer.h"
#include "Skein_ServerObjects_RESTResponseMessageSerializer.h"

namespace Skein::Generated {

void MessagePackRegistration::RegisterServerObjectSerializers(
    ServerObjects::SerializationContext& /*context*/) {}

void MessagePackRegistration::RegisterSoMessageSerializers(
    ServerObjects::SerializationContext& context) {
    context.RegisterSerializer(
        std::make_shared<SkeinMsgPkDeserializers::Skein_ServerObjects_RESTRequestMessageSerializer>(
            context));
    context.RegisterSerializer(
        std::make_shared<
            SkeinMsgPkDeserializers::Skein_ServerObjects_RESTResponseMessageSerializer>(context));
}

}  // namespace Skein::Generated
