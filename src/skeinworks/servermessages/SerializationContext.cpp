#include "SerializationContext.h"

#include <cassert>
#include <utility>

#include "IMessagePackSerializer.h"

namespace Skein::ServerObjects {

void SerializationContext::RegisterSerializer(
    std::shared_ptr<const IMessagePackSerializer> serializer) {
    assert(serializer && "SerializationContext::RegisterSerializer: no serializer");
    const std::type_index type = serializer->TargetType();
    serializers_.insert_or_assign(type, std::move(serializer));
}

std::shared_ptr<const IMessagePackSerializer> SerializationContext::GetSerializer(
    std::type_index type) const {
    const auto found = serializers_.find(type);
    return found == serializers_.end() ? nullptr : found->second;
}

}  // namespace Skein::ServerObjects
