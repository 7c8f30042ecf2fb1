#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string_view>
#include <vector>

#include "skeinworks/servermessages/ClientMessageList.h"
#include "skeinworks/servermessages/MessagePackRegistration.h"
#include "skeinworks/servermessages/RESTRequestMessage.h"
#include "skeinworks/servermessages/RESTResponseMessage.h"
#include "skeinworks/servermessages/ServerObjectMessage.h"

namespace Skein::ServerObjects {

// Readable failures for message comparisons.
inline void PrintHeaders(const std::optional<HeaderDictionary>& headers, std::ostream* os) {
    *os << "Headers=" << ::testing::PrintToString(headers);
}
inline void PrintTo(const RESTRequestMessage& m, std::ostream* os) {
    *os << "{Body=" << ::testing::PrintToString(m.Body)
        << " ContentType=" << ::testing::PrintToString(m.ContentType) << " ";
    PrintHeaders(m.Headers, os);
    *os << " Method=" << ::testing::PrintToString(m.Method)
        << " Uri=" << (m.Uri ? m.Uri->Text() : "(none)") << " remainingHops=" << m.remainingHops
        << " Source=" << m.Source.id << "}";
}
inline void PrintTo(const RESTResponseMessage& m, std::ostream* os) {
    *os << "{Body=" << ::testing::PrintToString(m.Body)
        << " ContentType=" << ::testing::PrintToString(m.ContentType) << " ";
    PrintHeaders(m.Headers, os);
    *os << " httpStatusCode=" << static_cast<int>(m.httpStatusCode)
        << " remainingHops=" << m.remainingHops << " Source=" << m.Source.id << "}";
}

}  // namespace Skein::ServerObjects

namespace Skein::ServerObjects::Testing {

using Bytes = std::vector<std::uint8_t>;

// Hand-written MessagePack: byte runs and texts, joined in order.
inline Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}
inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes joined;
    for (const Bytes& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// The framing as the program sets it up, and back to the start state afterwards.
class FramingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ServerObjectMessage::ResetClassState();
        Generated::MessagePackRegistration::RegisterSoMessageSerializers(
            ServerObjectMessage::msgPackContext());
        ServerObjectMessage::SetOrderedMessageTypes(
            Generated::ClientMessageList::orderedMessageTypes());
    }
    void TearDown() override { ServerObjectMessage::ResetClassState(); }
};

// The message in `data` as T; fails the test when it is of another type.
template <class T>
T DecodeAs(const Bytes& data) {
    const auto message = ServerObjectMessage::DeserializeFromBytes(data);
    const auto* typed = dynamic_cast<const T*>(message.get());
    const ServerObjectMessage& decoded = *message;
    EXPECT_NE(typed, nullptr) << "decoded as " << typeid(decoded).name();
    return typed ? *typed : T{};
}

}  // namespace Skein::ServerObjects::Testing
