#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Skein::ServerObjects {

class IMessagePackSerializer;

// How a serializer lays out a message's members: an array by position, or a map keyed by
// member name. Readers accept both whatever the writer's setting.
enum class SerializationMethod : std::uint8_t { Array, Map };

// The serializers of the message types, and the layout they write in. Enumerations are
// always written by their integer value.
class SerializationContext {
public:
    explicit SerializationContext(SerializationMethod method) : method_(method) {}
    SerializationContext(const SerializationContext&) = delete;
    SerializationContext& operator=(const SerializationContext&) = delete;

    SerializationMethod Method() const { return method_; }

    // Registers `serializer` for its target type, replacing an earlier one for that type.
    void RegisterSerializer(std::shared_ptr<const IMessagePackSerializer> serializer);
    // The serializer registered for `type`, or nullptr.
    std::shared_ptr<const IMessagePackSerializer> GetSerializer(std::type_index type) const;

private:
    SerializationMethod method_;
    std::unordered_map<std::type_index, std::shared_ptr<const IMessagePackSerializer>> serializers_;
};

}  // namespace Skein::ServerObjects
