#include "ServerObjectMessage.h"

#include <cxxabi.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "Base64.h"
#include "ByteSink.h"
#include "IMessagePackSerializer.h"
#include "MessageHookRegistry.h"
#include "MessagePackInput.h"

namespace Skein::ServerObjects {

namespace {

struct ClassState {
    std::unique_ptr<SerializationContext> context =
        std::make_unique<SerializationContext>(ServerObjectMessage::serializationMethod);
    std::vector<std::type_index> orderedTypes;
    std::unordered_map<std::type_index, std::uint32_t> typeNumbers;
    MessageHeaderWidth headerWidth = MessageHeaderWidth::OneByte;
    // One slot per type number, filled from the context on first use.
    std::vector<std::shared_ptr<const IMessagePackSerializer>> serializers;
};

ClassState& State() {
    static ClassState state;
    return state;
}

std::string TypeName(std::type_index type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::invalid_argument NoSerializerError(std::type_index type) {
    return std::invalid_argument("ServerObjectMessage: no serializer for message type " +
                                 TypeName(type));
}

struct Header {
    std::uint32_t number;
    std::size_t length;
};

Header ReadHeader(std::span<const std::uint8_t> data) {
    if (data.empty()) {
        throw std::invalid_argument("ServerObjectMessage: no header in empty data");
    }
    const std::size_t length = MessageHeader::LengthOf(data[0]);
    if (data.size() < length) {
        throw std::invalid_argument("ServerObjectMessage: header of " + std::to_string(length) +
                                    " bytes cut short at " + std::to_string(data.size()));
    }
    return {MessageHeader::ReadNumber(data.first(length)), length};
}

// `number` when it names one of the ordered types.
std::uint32_t CheckedNumber(std::uint32_t number) {
    const std::size_t count = State().orderedTypes.size();
    if (number >= count) {
        throw std::invalid_argument("ServerObjectMessage: type number " + std::to_string(number) +
                                    " is out of range for " + std::to_string(count) +
                                    " message types");
    }
    return number;
}

std::optional<std::uint32_t> NumberOfType(std::type_index type) {
    const auto& numbers = State().typeNumbers;
    const auto found = numbers.find(type);
    return found == numbers.end() ? std::nullopt : std::optional(found->second);
}

const IMessagePackSerializer& SerializerOfNumber(std::uint32_t number) {
    ClassState& state = State();
    auto& slot = state.serializers[number];
    if (!slot) {
        slot = state.context->GetSerializer(state.orderedTypes[number]);
        if (!slot) {
            throw NoSerializerError(state.orderedTypes[number]);
        }
    }
    return *slot;
}

// A type without a number is still decoded when the context has a serializer for it.
const IMessagePackSerializer& SerializerOfType(std::type_index type) {
    if (const auto number = NumberOfType(type)) {
        return SerializerOfNumber(*number);
    }
    const auto serializer = State().context->GetSerializer(type);
    if (!serializer) {
        throw NoSerializerError(type);
    }
    return *serializer;
}

std::unique_ptr<ServerObjectMessage> Deserialize(std::span<const std::uint8_t> data,
                                                 const MessageDest* source,
                                                 std::optional<std::type_index> toType) {
    const Header header = ReadHeader(data);
    const IMessagePackSerializer& serializer =
        toType ? SerializerOfType(*toType) : SerializerOfNumber(CheckedNumber(header.number));
    const msgpack::object_handle body = MessagePackInput::UnpackWhole(data.subspan(header.length));
    std::unique_ptr<ServerObjectMessage> message = serializer.UnpackFrom(body.get());
    if (source) {
        message->Source = *source;
    }
    return message;
}

}  // namespace

SerializationContext& ServerObjectMessage::msgPackContext() {
    return *State().context;
}

void ServerObjectMessage::SetOrderedMessageTypes(std::vector<std::type_index> types) {
    ClassState& state = State();
    state.headerWidth = MessageHeader::WidthFor(types.size());
    state.typeNumbers.clear();
    for (std::size_t i = 0; i < types.size(); ++i) {
        state.typeNumbers.insert_or_assign(types[i], static_cast<std::uint32_t>(i));
    }
    state.serializers.assign(types.size(), nullptr);
    state.orderedTypes = std::move(types);
}

MessageHeaderWidth ServerObjectMessage::HeaderWidth() {
    return State().headerWidth;
}

std::vector<std::uint8_t> ServerObjectMessage::SerializeToBytes(
    const ServerObjectMessage& message) {
    const std::type_index type = typeid(message);
    const auto number = NumberOfType(type);
    if (!number) {
        throw std::invalid_argument("ServerObjectMessage: message type " + TypeName(type) +
                                    " has no type number");
    }
    const IMessagePackSerializer& serializer = SerializerOfNumber(*number);
    std::vector<std::uint8_t> bytes;
    MessageHeader::Write(*number, State().headerWidth, bytes);
    ByteSink sink(bytes);
    MessagePacker packer(sink);
    serializer.PackTo(packer, message);
    return bytes;
}

std::string ServerObjectMessage::SerializeToString(const ServerObjectMessage& message) {
    return Base64::Encode(SerializeToBytes(message));
}

std::unique_ptr<ServerObjectMessage> ServerObjectMessage::DeserializeFromBytes(
    std::span<const std::uint8_t> data) {
    return Deserialize(data, nullptr, std::nullopt);
}

std::unique_ptr<ServerObjectMessage> ServerObjectMessage::DeserializeFromBytes(
    std::span<const std::uint8_t> data, const MessageDest& source) {
    return Deserialize(data, &source, std::nullopt);
}

std::unique_ptr<ServerObjectMessage> ServerObjectMessage::DeserializeFromBytes(
    std::span<const std::uint8_t> data, std::type_index toType) {
    return Deserialize(data, nullptr, toType);
}

std::unique_ptr<ServerObjectMessage> ServerObjectMessage::DeserializeFromBytes(
    std::span<const std::uint8_t> data, const MessageDest& source, std::type_index toType) {
    return Deserialize(data, &source, toType);
}

std::type_index ServerObjectMessage::GetMessageType(std::span<const std::uint8_t> data) {
    return State().orderedTypes[CheckedNumber(ReadHeader(data).number)];
}

std::unique_ptr<ServerObjectMessage> ServerObjectMessage::Copy(const ServerObjectMessage& message) {
    std::unique_ptr<ServerObjectMessage> copy = DeserializeFromBytes(SerializeToBytes(message));
    copy->Source = message.Source;
    return copy;
}

std::unique_ptr<ServerObjectMessage> ServerObjectMessage::ConvertToType(
    const ServerObjectMessage& data, std::type_index type) {
    std::vector<std::uint8_t> body;
    ByteSink sink(body);
    MessagePacker packer(sink);
    SerializerOfType(typeid(data)).PackTo(packer, data);
    const IMessagePackSerializer& target = SerializerOfType(type);
    const msgpack::object_handle item = MessagePackInput::UnpackWhole(body);
    std::unique_ptr<ServerObjectMessage> converted = target.UnpackFrom(item.get());
    converted->Source = data.Source;
    return converted;
}

std::future<void> ServerObjectMessage::ApplyMessageHooks(std::span<const std::uint8_t> data,
                                                         IServerObject& serverObject,
                                                         ISkeinLogger& logger,
                                                         ITimeService& timeService) {
    std::promise<void> done;
    try {
        const std::unique_ptr<ServerObjectMessage> decoded = DeserializeFromBytes(data);
        const ServerObjectMessage& message = *decoded;
        for (const MessageHookRegistry::Hook& hook :
             MessageHookRegistry::HooksOf(typeid(message))) {
            try {
                hook(message, serverObject, logger, timeService);
            } catch (...) {
                logger.Exception(std::current_exception());
            }
        }
        done.set_value();
    } catch (...) {
        done.set_exception(std::current_exception());
    }
    return done.get_future();
}

void ServerObjectMessage::ResetClassState() {
    State() = ClassState{};
}

}  // namespace Skein::ServerObjects
