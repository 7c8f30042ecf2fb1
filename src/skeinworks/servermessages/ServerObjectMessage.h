#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "IServerObject.h"
#include "ITimeService.h"
#include "MessageDest.h"
#include "MessageHeader.h"
#include "SerializationContext.h"
#include "skeinworks/client/data/ISkeinLogger.h"

namespace Skein::ServerObjects {

// The base of every message exchanged with the backend's server objects, and the framing
// that turns one into bytes and back: a header with the number of the message's type,
// then the message's MessagePack body in the array layout.
//
// The framing's state is class-wide: the serialization context, the ordered message types
// with their numbers, the header width and a serializer per type number, created on first
// use and kept. Main thread only.
//
// Decoding takes bytes from outside. Empty data, a header cut short and a type number
// outside the list fail with std::invalid_argument; a body that cannot be read fails with
// MessageSerializationError. Nothing else escapes, and the input is never trusted for a
// size.
class ServerObjectMessage {
public:
    static constexpr SerializationMethod serializationMethod = SerializationMethod::Array;

    virtual ~ServerObjectMessage() = default;

    // Where the message came from; not part of its bytes.
    MessageDest Source;
    // The message's hop budget; part of its bytes.
    std::int32_t remainingHops = 0;

    bool operator==(const ServerObjectMessage&) const = default;

    // The context whose serializers encode and decode message bodies. A reference stays
    // valid until ResetClassState.
    static SerializationContext& msgPackContext();

    // Numbers each type by its position (a type listed twice keeps its last position),
    // forgets the serializers found so far and sets the header width from the count.
    static void SetOrderedMessageTypes(std::vector<std::type_index> types);
    static MessageHeaderWidth HeaderWidth();

    // Header and body. std::invalid_argument when the message's type has no number or the
    // context no serializer for it.
    static std::vector<std::uint8_t> SerializeToBytes(const ServerObjectMessage& message);
    // SerializeToBytes in standard Base64.
    static std::string SerializeToString(const ServerObjectMessage& message);

    // The message in `data`, of the type its header names. With `source`, the message's
    // Source is set to it. With `toType`, the body is read as that type whatever number
    // the header holds (the header still tells where the body starts).
    static std::unique_ptr<ServerObjectMessage> DeserializeFromBytes(
        std::span<const std::uint8_t> data);
    static std::unique_ptr<ServerObjectMessage> DeserializeFromBytes(
        std::span<const std::uint8_t> data, const MessageDest& source);
    static std::unique_ptr<ServerObjectMessage> DeserializeFromBytes(
        std::span<const std::uint8_t> data, std::type_index toType);
    static std::unique_ptr<ServerObjectMessage> DeserializeFromBytes(
        std::span<const std::uint8_t> data, const MessageDest& source, std::type_index toType);

    // The type that the header of `data` names.
    static std::type_index GetMessageType(std::span<const std::uint8_t> data);

    // A new message equal to `message`: its members through their bytes, Source as it is.
    // Fails as SerializeToBytes does.
    static std::unique_ptr<ServerObjectMessage> Copy(const ServerObjectMessage& message);
    // `data`'s members read as a message of `type`: the body that `data`'s own serializer
    // writes, read by the serializer of `type`, member by member in wire order (array
    // layout by position, map layout by name). Source is kept. std::invalid_argument when
    // either type has no serializer; MessageSerializationError when the members do not fit.
    static std::unique_ptr<ServerObjectMessage> ConvertToType(const ServerObjectMessage& data,
                                                              std::type_index type);
    // Decodes `data` and applies the message to `serverObject`: every hook registered for
    // its type (MessageHookRegistry) runs once, in registration order. A hook that throws
    // goes to `logger`'s Exception and the next one still runs. The work is done when the
    // call returns (the framing is main-thread only); the future holds the decoding failure,
    // if any, for callers that treat the application as asynchronous.
    static std::future<void> ApplyMessageHooks(std::span<const std::uint8_t> data,
                                               IServerObject& serverObject, ISkeinLogger& logger,
                                               ITimeService& timeService);

    // Back to the state before first use: a new context without serializers, no message
    // types, one-byte headers. For tests.
    static void ResetClassState();

protected:
    ServerObjectMessage() = default;
    ServerObjectMessage(const ServerObjectMessage&) = default;
    ServerObjectMessage& operator=(const ServerObjectMessage&) = default;
};

}  // namespace Skein::ServerObjects
