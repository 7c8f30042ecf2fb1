// Outside bytes through the message framing. Every input must either decode or fail with
// one of the framing's own errors; whatever decodes must encode and decode again to an
// equal message.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <stdexcept>
#include <typeinfo>

#include "skeinworks/servermessages/ClientMessageList.h"
#include "skeinworks/servermessages/MessagePackRegistration.h"
#include "skeinworks/servermessages/MessageSerializationError.h"
#include "skeinworks/servermessages/RESTRequestMessage.h"
#include "skeinworks/servermessages/RESTResponseMessage.h"
#include "skeinworks/servermessages/ServerObjectMessage.h"

namespace {

using Skein::ServerObjects::MessageSerializationError;
using Skein::ServerObjects::RESTRequestMessage;
using Skein::ServerObjects::RESTResponseMessage;
using Skein::ServerObjects::ServerObjectMessage;

// Returns a value only so that it can initialize a static: the registrations are shared by the
// whole process and have to be in place before the first input is decoded.
bool SetUpFraming() {
    Skein::Generated::MessagePackRegistration::RegisterSoMessageSerializers(
        ServerObjectMessage::msgPackContext());
    ServerObjectMessage::SetOrderedMessageTypes(
        Skein::Generated::ClientMessageList::orderedMessageTypes());
    return true;
}

// The casts are unchecked, so both messages must already be known to be of type Message; Equal
// makes sure of that. They select the comparison of the concrete type instead of one on the base.
template <class Message>
bool EqualAs(const ServerObjectMessage& a, const ServerObjectMessage& b) {
    return static_cast<const Message&>(a) == static_cast<const Message&>(b);
}

bool Equal(const ServerObjectMessage& a, const ServerObjectMessage& b) {
    if (typeid(a) != typeid(b)) {
        return false;
    }
    if (typeid(a) == typeid(RESTRequestMessage)) {
        return EqualAs<RESTRequestMessage>(a, b);
    }
    // A type other than these two compares as unequal even to itself, which makes CheckDecoding
    // abort. A new message type that can be decoded needs its own branch here.
    return typeid(a) == typeid(RESTResponseMessage) && EqualAs<RESTResponseMessage>(a, b);
}

// Takes the decoding as a callable, so that each way of decoding goes through the same round trip.
// Only the two error types caught below count as a refusal; any other exception leaves the
// function and ends the run.
template <class Decode>
void CheckDecoding(Decode decode) {
    std::unique_ptr<ServerObjectMessage> message;
    try {
        message = decode();
    } catch (const std::invalid_argument&) {
        return;
    } catch (const MessageSerializationError&) {
        return;
    }
    // Outside the try: an error while encoding a decoded message is a fault.
    const auto again =
        ServerObjectMessage::DeserializeFromBytes(ServerObjectMessage::SerializeToBytes(*message));
    if (!Equal(*message, *again)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = SetUpFraming();
    (void)ready;
    const std::span<const std::uint8_t> input(data, size);

    // Reading the type is tried on its own, its result dropped. The catch here is narrower than in
    // CheckDecoding: it names only std::invalid_argument.
    try {
        ServerObjectMessage::GetMessageType(input);
    } catch (const std::invalid_argument&) {
    }
    CheckDecoding([&] { return ServerObjectMessage::DeserializeFromBytes(input); });
    // The same bytes are decoded again with the type given by the caller, once for each of the
    // two, so one input can exercise both message types.
    CheckDecoding([&] {
        return ServerObjectMessage::DeserializeFromBytes(input, typeid(RESTRequestMessage));
    });
    CheckDecoding([&] {
        return ServerObjectMessage::DeserializeFromBytes(input, typeid(RESTResponseMessage));
    });
    return 0;
}
