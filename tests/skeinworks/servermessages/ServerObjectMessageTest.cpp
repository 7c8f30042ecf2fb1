/*
 * Checks how a server object message is framed as bytes: a header of one, two or four bytes
 * holding the type's number, then a MessagePack body. The number is the type's position in an
 * ordered list kept as class-wide state, so a test that needs another numbering sets the list
 * before it encodes or decodes. The parameterised suites pin exact header bytes for writing,
 * reading and refusing. The remaining tests cover missing numbers and serializers, renumbering,
 * the message source, decoding to a type named by the caller, the Base64 form and the reset.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <typeindex>
#include <vector>

#include "MessageTestSupport.h"
#include "skeinworks/servermessages/MessageHeader.h"

namespace Skein::ServerObjects::Testing {
namespace {

using ::testing::HasSubstr;

// Takes the places around the message under test in long type lists; it has no serializer.
class FillerMessage : public ServerObjectMessage {};

// The body of a request with its creation values, in the array layout.
const Bytes kDefaultRequestBody =
    Join({{0x96, 0xA0, 0xB0}, Text("application/json"), {0xC0, 0xA3}, Text("GET"), {0x00, 0xC0}});

// `count` types, all FillerMessage but RESTRequestMessage at `position`.
std::vector<std::type_index> TypesWithRequestAt(std::size_t count, std::size_t position) {
    // `position` must be below `count`, because the indexing below is unchecked. The fillers
    // repeat one type, yet every entry takes up a number, so two types are enough to build a list
    // of 20000.
    std::vector<std::type_index> types(count, typeid(FillerMessage));
    types[position] = typeid(RESTRequestMessage);
    return types;
}

// Compares the whole text, not a part of it. ADD_FAILURE records without throwing, so an action
// that returns normally reports just the missing error. An exception of another type leaves this
// function and fails the test through the framework.
void ExpectArgumentError(const std::function<void()>& action, const std::string& text) {
    try {
        action();
        ADD_FAILURE() << "no error; expected: " << text;
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(error.what(), text);
    }
}

// `width` is the length of `header` in bytes. For HeaderTableTest it must be the width the list
// itself calls for; for ForeignWidthTest it must differ from that.
struct HeaderCase {
    std::size_t typeCount;
    std::size_t position;
    Bytes header;
    MessageHeaderWidth width;
};

class HeaderTableTest : public FramingTest, public ::testing::WithParamInterface<HeaderCase> {};

// The width follows from the length of the list, not from the number written: position 5 among 200
// types still takes two bytes, 0x80 0x05. The top bits of the first byte give the length, 0 for
// one byte, 10 for two and 11 for four, and the remaining bits hold the number, high byte first.
// So 16382, or 0x3FFE, becomes 0xBF 0xFE, and 19999, or 0x4E1F, becomes 0xC0 0x00 0x4E 0x1F.
TEST_P(HeaderTableTest, WritesTheNumberInTheWidthOfTheListAndReadsItBack) {
    const HeaderCase& c = GetParam();
    ServerObjectMessage::SetOrderedMessageTypes(TypesWithRequestAt(c.typeCount, c.position));
    EXPECT_EQ(ServerObjectMessage::HeaderWidth(), c.width);

    const Bytes bytes = ServerObjectMessage::SerializeToBytes(RESTRequestMessage{});
    EXPECT_EQ(bytes, Join({c.header, kDefaultRequestBody}));
    EXPECT_EQ(ServerObjectMessage::GetMessageType(bytes), typeid(RESTRequestMessage));
    EXPECT_EQ(DecodeAs<RESTRequestMessage>(bytes), RESTRequestMessage{});
}

// Lists of 127 and 128 types, and of 16383 and 16384, lie on either side of a change of width.
INSTANTIATE_TEST_SUITE_P(
    Widths, HeaderTableTest,
    ::testing::Values(
        HeaderCase{2, 0, {0x00}, MessageHeaderWidth::OneByte},
        HeaderCase{2, 1, {0x01}, MessageHeaderWidth::OneByte},
        HeaderCase{127, 126, {0x7E}, MessageHeaderWidth::OneByte},
        HeaderCase{128, 127, {0x80, 0x7F}, MessageHeaderWidth::TwoBytes},
        HeaderCase{200, 5, {0x80, 0x05}, MessageHeaderWidth::TwoBytes},
        HeaderCase{200, 130, {0x80, 0x82}, MessageHeaderWidth::TwoBytes},
        HeaderCase{16383, 16382, {0xBF, 0xFE}, MessageHeaderWidth::TwoBytes},
        HeaderCase{16384, 16383, {0xC0, 0x00, 0x3F, 0xFF}, MessageHeaderWidth::FourBytes},
        HeaderCase{20000, 19999, {0xC0, 0x00, 0x4E, 0x1F}, MessageHeaderWidth::FourBytes}));

// Whatever width the writer uses, the first byte tells the reader the header's length.
class ForeignWidthTest : public FramingTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(ForeignWidthTest, ReadsHeadersOfAnyWidth) {
    const HeaderCase& c = GetParam();
    ServerObjectMessage::SetOrderedMessageTypes(TypesWithRequestAt(c.typeCount, c.position));
    // A case whose width matched the list's own would merely repeat HeaderTableTest, so it stops
    // here.
    ASSERT_NE(ServerObjectMessage::HeaderWidth(), c.width);

    // The bytes are joined by hand because the writer would pick another width for this list.
    const Bytes bytes = Join({c.header, kDefaultRequestBody});
    EXPECT_EQ(ServerObjectMessage::GetMessageType(bytes), typeid(RESTRequestMessage));
    EXPECT_EQ(DecodeAs<RESTRequestMessage>(bytes), RESTRequestMessage{});
}

INSTANTIATE_TEST_SUITE_P(
    Widths, ForeignWidthTest,
    ::testing::Values(HeaderCase{200, 5, {0x05}, MessageHeaderWidth::OneByte},
                      HeaderCase{20000, 5, {0x05}, MessageHeaderWidth::OneByte},
                      HeaderCase{20000, 130, {0x80, 0x82}, MessageHeaderWidth::TwoBytes},
                      HeaderCase{2, 1, {0x80, 0x01}, MessageHeaderWidth::TwoBytes},
                      HeaderCase{2, 1, {0xC0, 0x00, 0x00, 0x01}, MessageHeaderWidth::FourBytes},
                      HeaderCase{
                          200, 130, {0xC0, 0x00, 0x00, 0x82}, MessageHeaderWidth::FourBytes}));

struct BadHeaderCase {
    std::size_t typeCount;
    Bytes data;
    std::string error;
};

class BadHeaderTest : public FramingTest, public ::testing::WithParamInterface<BadHeaderCase> {};

// The request sits at number 0, which no case uses. The three calls must give the same text, so
// neither a body nor a source changes the outcome. 0x80 announces two bytes and 0xC0 four.
// 0xFFFFFFFF without its two length bits leaves 1073741823, and 0x80 0xC8 is 200, one past the
// last valid number, 199.
TEST_P(BadHeaderTest, IsAnArgumentError) {
    const BadHeaderCase& c = GetParam();
    ServerObjectMessage::SetOrderedMessageTypes(TypesWithRequestAt(c.typeCount, 0));

    ExpectArgumentError([&] { ServerObjectMessage::GetMessageType(c.data); }, c.error);
    ExpectArgumentError([&] { ServerObjectMessage::DeserializeFromBytes(c.data); }, c.error);
    ExpectArgumentError(
        [&] { ServerObjectMessage::DeserializeFromBytes(c.data, MessageDest{"a"}); }, c.error);
}

// A sound request body follows the numbers that name no type: the header alone decides.
INSTANTIATE_TEST_SUITE_P(
    Headers, BadHeaderTest,
    ::testing::Values(
        BadHeaderCase{2, {}, "ServerObjectMessage: no header in empty data"},
        BadHeaderCase{2, {0x80}, "ServerObjectMessage: header of 2 bytes cut short at 1"},
        BadHeaderCase{
            2, {0xC0, 0x00, 0x00}, "ServerObjectMessage: header of 4 bytes cut short at 3"},
        BadHeaderCase{2, Join({{0x02}, kDefaultRequestBody}),
                      "ServerObjectMessage: type number 2 is out of range for 2 message types"},
        BadHeaderCase{2, Join({{0x7F}, kDefaultRequestBody}),
                      "ServerObjectMessage: type number 127 is out of range for 2 message types"},
        BadHeaderCase{2, Join({{0xFF, 0xFF, 0xFF, 0xFF}, kDefaultRequestBody}),
                      "ServerObjectMessage: type number 1073741823 is out of range for 2 "
                      "message types"},
        BadHeaderCase{200, Join({{0x80, 0xC8}, kDefaultRequestBody}),
                      "ServerObjectMessage: type number 200 is out of range for 200 message "
                      "types"}));

TEST_F(FramingTest, EveryTypeIsUnnumberedBeforeTheListIsSet) {
    ServerObjectMessage::ResetClassState();
    // The reset drops the serializers too. They are registered again so that the missing number is
    // the one reason left for a refusal.
    Generated::MessagePackRegistration::RegisterSoMessageSerializers(
        ServerObjectMessage::msgPackContext());

    EXPECT_EQ(ServerObjectMessage::HeaderWidth(), MessageHeaderWidth::OneByte);
    ExpectArgumentError(
        [] { ServerObjectMessage::SerializeToBytes(RESTRequestMessage{}); },
        "ServerObjectMessage: message type Skein::ServerObjects::RESTRequestMessage has no type "
        "number");
    ExpectArgumentError([] { ServerObjectMessage::GetMessageType(Bytes{0x00}); },
                        "ServerObjectMessage: type number 0 is out of range for 0 message types");
}

TEST_F(FramingTest, RefusesTypesWithoutNumberOrSerializer) {
    try {
        ServerObjectMessage::SerializeToBytes(FillerMessage{});
        ADD_FAILURE() << "an unlisted type was encoded";
    } catch (const std::invalid_argument& error) {
        // Matches a part of the text because FillerMessage lives in an unnamed namespace, and
        // compilers spell that differently in type names.
        EXPECT_THAT(error.what(), HasSubstr("FillerMessage has no type number"));
    }

    // Once listed, the type has number 0, so the refusal moves on from the number to the
    // serializer. The body 0x90 is a well-formed empty MessagePack array, which leaves nothing
    // else to object to.
    ServerObjectMessage::SetOrderedMessageTypes({typeid(FillerMessage)});
    for (
        const auto& action : std::vector<std::function<void()>>{
            [] { ServerObjectMessage::SerializeToBytes(FillerMessage{}); },
            [] {
                ServerObjectMessage::DeserializeFromBytes(Bytes{0x00, 0x90});
            },
            [] {
                ServerObjectMessage::DeserializeFromBytes(Bytes{0x00, 0x90}, typeid(FillerMessage));
            }}) {
        try {
            action();
            ADD_FAILURE() << "a type without serializer was handled";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr("no serializer for message type"));
            EXPECT_THAT(error.what(), HasSubstr("FillerMessage"));
        }
    }
}

TEST_F(FramingTest, ProgramListNumbersRequestZeroAndResponseOne) {
    EXPECT_EQ(ServerObjectMessage::SerializeToBytes(RESTRequestMessage{}).front(), 0x00);
    EXPECT_EQ(ServerObjectMessage::SerializeToBytes(RESTResponseMessage{}).front(), 0x01);
}

// Three entries make the numbers 0 to 2 valid. Writing uses the later position, 2, while reading
// accepts 0 as well, so data carrying the earlier number still decodes.
TEST_F(FramingTest, ATypeListedTwiceKeepsItsLastPositionAndCountsTwice) {
    ServerObjectMessage::SetOrderedMessageTypes(
        {typeid(RESTRequestMessage), typeid(RESTResponseMessage), typeid(RESTRequestMessage)});

    EXPECT_EQ(ServerObjectMessage::SerializeToBytes(RESTRequestMessage{}).front(), 0x02);
    EXPECT_EQ(ServerObjectMessage::GetMessageType(Bytes{0x00}), typeid(RESTRequestMessage));
    EXPECT_EQ(DecodeAs<RESTRequestMessage>(Join({{0x00}, kDefaultRequestBody})),
              RESTRequestMessage{});
}

// The two types swap numbers here. If the serializer found for number 0 outlived the new list, the
// response, now number 0, would be handled by the request's serializer.
TEST_F(FramingTest, RenumberingForgetsTheSerializersFoundSoFar) {
    ServerObjectMessage::SerializeToBytes(RESTRequestMessage{});  // fills slot 0

    ServerObjectMessage::SetOrderedMessageTypes(
        {typeid(RESTResponseMessage), typeid(RESTRequestMessage)});

    EXPECT_EQ(ServerObjectMessage::SerializeToBytes(RESTRequestMessage{}).front(), 0x01);
    const Bytes response = ServerObjectMessage::SerializeToBytes(RESTResponseMessage{});
    EXPECT_EQ(response.front(), 0x00);
    EXPECT_EQ(DecodeAs<RESTResponseMessage>(response), RESTResponseMessage{});
}

TEST_F(FramingTest, SourceIsSetFromTheCallerAndNeverEncoded) {
    RESTRequestMessage request;
    request.Source = MessageDest{"object-7"};
    const Bytes bytes = ServerObjectMessage::SerializeToBytes(request);
    // Equal bytes for a request with a source and one without show that the source leaves no trace
    // in the data. A decoded message therefore has a default source unless the caller passes one.
    EXPECT_EQ(bytes, ServerObjectMessage::SerializeToBytes(RESTRequestMessage{}));

    EXPECT_EQ(ServerObjectMessage::DeserializeFromBytes(bytes)->Source, MessageDest{});
    EXPECT_EQ(ServerObjectMessage::DeserializeFromBytes(bytes, MessageDest{"object-7"})->Source,
              MessageDest{"object-7"});
    const auto typed = ServerObjectMessage::DeserializeFromBytes(bytes, MessageDest{"object-9"},
                                                                 typeid(RESTRequestMessage));
    EXPECT_EQ(typed->Source, MessageDest{"object-9"});
}

TEST_F(FramingTest, ToTypeDecidesTheBodyWhateverTheHeaderNumbers) {
    // Number 127 names no type; the header is still read to find the body.
    const auto request = ServerObjectMessage::DeserializeFromBytes(
        Join({{0x7F}, kDefaultRequestBody}), typeid(RESTRequestMessage));
    // typeid on a reference to a polymorphic object yields the type of the object itself, so this
    // sees what was really created behind the base class.
    const ServerObjectMessage& decoded = *request;
    EXPECT_EQ(typeid(decoded), typeid(RESTRequestMessage));

    // A response read from a request's number.
    const auto response = ServerObjectMessage::DeserializeFromBytes(
        Join({{0x80, 0x00, 0x81, 0xA4}, Text("Body"), {0xA1}, Text("x")}),
        typeid(RESTResponseMessage));
    // The header 0x80 0x00 holds number 0 in two bytes. The body is a map (0x81, one entry) rather
    // than an array, so the reader accepts that layout as well, and the status code absent from
    // the map comes out as Ok.
    const auto* typed = dynamic_cast<const RESTResponseMessage*>(response.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->Body, "x");
    EXPECT_EQ(typed->httpStatusCode, HttpStatusCode::Ok);

    // Naming the type does not excuse a broken header: 0xC0 announces four bytes and two are
    // there.
    ExpectArgumentError(
        [] {
            ServerObjectMessage::DeserializeFromBytes(Bytes{0xC0, 0x00},
                                                      typeid(RESTRequestMessage));
        },
        "ServerObjectMessage: header of 4 bytes cut short at 2");
}

// One header byte and 26 body bytes make 27, a multiple of three, so the 36 characters need no
// padding. The first three bytes, 0x00 0x96 0xA0, give "AJag".
TEST_F(FramingTest, StringFormIsStandardBase64OfTheBytes) {
    EXPECT_EQ(ServerObjectMessage::SerializeToString(RESTRequestMessage{}),
              "AJagsGFwcGxpY2F0aW9uL2pzb27Ao0dFVADA");
}

TEST_F(FramingTest, ResetReturnsToTheStartState) {
    // With 200 types the width is two bytes, so the return to one byte below proves that the list
    // was cleared.
    ServerObjectMessage::SetOrderedMessageTypes(TypesWithRequestAt(200, 0));

    ServerObjectMessage::ResetClassState();

    EXPECT_EQ(ServerObjectMessage::HeaderWidth(), MessageHeaderWidth::OneByte);
    EXPECT_EQ(ServerObjectMessage::msgPackContext().Method(), SerializationMethod::Array);
    EXPECT_EQ(ServerObjectMessage::msgPackContext().GetSerializer(typeid(RESTRequestMessage)),
              nullptr);
    EXPECT_THROW(ServerObjectMessage::SerializeToBytes(RESTRequestMessage{}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace Skein::ServerObjects::Testing
