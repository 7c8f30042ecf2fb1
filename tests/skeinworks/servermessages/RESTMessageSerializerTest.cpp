#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "MessageTestSupport.h"
#include "skeinworks/servermessages/ByteSink.h"
#include "skeinworks/servermessages/IMessagePackSerializer.h"
#include "skeinworks/servermessages/MessagePackInput.h"
#include "skeinworks/servermessages/MessageSerializationError.h"
#include "skeinworks/servermessages/SerializationContext.h"

namespace Skein::ServerObjects::Testing {
namespace {

using MessagePackInput::kMaxBytes;
using MessagePackInput::kMaxItems;

// Names parameterised cases after their `name` field.
struct NameOfCase {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& testCase) const {
        return testCase.param.name;
    }
};

constexpr std::uint8_t kRequest = 0x00;   // header of RESTRequestMessage
constexpr std::uint8_t kResponse = 0x01;  // header of RESTResponseMessage

const Bytes kJson = Join({{0xB0}, Text("application/json")});

Bytes Str32(std::size_t size, char fill) {
    const auto n = static_cast<std::uint32_t>(size);
    return Join({{0xDB, std::uint8_t(n >> 24), std::uint8_t(n >> 16), std::uint8_t(n >> 8),
                  std::uint8_t(n)},
                 Bytes(size, static_cast<std::uint8_t>(fill))});
}
Bytes Count16(std::uint8_t marker, std::size_t count) {
    return {marker, std::uint8_t(count >> 8), std::uint8_t(count)};
}
// A request array: the six members sound, then nils up to `count` elements.
Bytes RequestArrayOf(std::size_t count) {
    return Join({{kRequest},
                 Count16(0xDC, count),
                 {0xC0, 0xC0, 0xC0, 0xC0, 0x00, 0xC0},
                 Bytes(count - 6, 0xC0)});
}
// A request whose Headers map has `count` names ("0", "1", ...), each without values.
Bytes RequestHeadersOf(std::size_t count) {
    Bytes data = Join({{kRequest, 0x93, 0xC0, 0xC0}, Count16(0xDE, count)});
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = std::to_string(i);
        data = Join({data, {std::uint8_t(0xA0 | name.size())}, Text(name), {0x90}});
    }
    return data;
}

RESTRequestMessage FullRequest() {
    RESTRequestMessage request;
    request.Headers =
        HeaderDictionary{{"Accept", {"text/plain", "application/json"}}, {"X-Empty", {}}};
    request.Body = std::string(40, 'b');
    request.ContentType = "text/plain";
    request.Method = "POST";
    request.Uri = AbsoluteUri("https://example.com/p?q=1");
    request.remainingHops = 300;
    return request;
}
const Bytes kFullRequestBytes = Join({{kRequest, 0x96, 0xD9, 0x28},
                                      Bytes(40, 'b'),
                                      {0xAA},
                                      Text("text/plain"),
                                      {0x82, 0xA6},
                                      Text("Accept"),
                                      {0x92, 0xAA},
                                      Text("text/plain"),
                                      kJson,
                                      {0xA7},
                                      Text("X-Empty"),
                                      {0x90, 0xA4},
                                      Text("POST"),
                                      {0xCD, 0x01, 0x2C, 0xB9},
                                      Text("https://example.com/p?q=1")});

RESTResponseMessage FullResponse() {
    RESTResponseMessage response;
    response.Body = "nope";
    response.ContentType = "text/plain";
    response.Headers = HeaderDictionary{{"Retry-After", {"5"}}};
    response.httpStatusCode = HttpStatusCode::ServiceUnavailable;
    response.remainingHops = -1;
    return response;
}
const Bytes kFullResponseBytes = Join({{kResponse, 0x95, 0xA4},
                                       Text("nope"),
                                       {0xAA},
                                       Text("text/plain"),
                                       {0x81, 0xAB},
                                       Text("Retry-After"),
                                       {0x91, 0xA1},
                                       Text("5"),
                                       {0xCD, 0x01, 0xF7, 0xFF}});

// ---- encoding ---------------------------------------------------------------------------

struct EncodingCase {
    std::string name;
    std::shared_ptr<const ServerObjectMessage> message;
    Bytes bytes;
};

class EncodingTest : public FramingTest, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(EncodingTest, MatchesHandWrittenMessagePack) {
    EXPECT_EQ(ServerObjectMessage::SerializeToBytes(*GetParam().message), GetParam().bytes);
}

std::shared_ptr<const ServerObjectMessage> RequestWithoutTexts() {
    auto request = std::make_shared<RESTRequestMessage>();
    request->Body.reset();
    request->ContentType.reset();
    request->Method.reset();
    request->remainingHops = std::numeric_limits<std::int32_t>::min();
    return request;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, EncodingTest,
    ::testing::Values(
        EncodingCase{
            "DefaultRequest", std::make_shared<RESTRequestMessage>(),
            Join({{kRequest, 0x96, 0xA0}, kJson, {0xC0, 0xA3}, Text("GET"), {0x00, 0xC0}})},
        EncodingCase{"FullRequest", std::make_shared<RESTRequestMessage>(FullRequest()),
                     kFullRequestBytes},
        EncodingCase{"AbsentMembersAsNil",
                     RequestWithoutTexts(),
                     {kRequest, 0x96, 0xC0, 0xC0, 0xC0, 0xC0, 0xD2, 0x80, 0x00, 0x00, 0x00, 0xC0}},
        EncodingCase{"DefaultResponse", std::make_shared<RESTResponseMessage>(),
                     Join({{kResponse, 0x95, 0xA0}, kJson, {0xC0, 0xCC, 0xC8, 0x00}})},
        EncodingCase{"FullResponse", std::make_shared<RESTResponseMessage>(FullResponse()),
                     kFullResponseBytes}),
    NameOfCase{});

TEST_F(FramingTest, FullMessagesComeBackEqual) {
    EXPECT_EQ(DecodeAs<RESTRequestMessage>(kFullRequestBytes), FullRequest());
    EXPECT_EQ(DecodeAs<RESTResponseMessage>(kFullResponseBytes), FullResponse());

    RESTRequestMessage unicode;
    unicode.Body = "\xC3\xBC \xE2\x82\xAC \xF0\x9D\x84\x9E";  // 2-, 3- and 4-byte sequences
    unicode.Headers = HeaderDictionary{{"X-\xC3\xA9", {"\xE2\x82\xAC", ""}}};
    unicode.Uri = AbsoluteUri("urn:isbn:0451450523");
    unicode.remainingHops = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(DecodeAs<RESTRequestMessage>(ServerObjectMessage::SerializeToBytes(unicode)),
              unicode);

    RESTResponseMessage unlisted;
    unlisted.httpStatusCode = static_cast<HttpStatusCode>(-7);
    EXPECT_EQ(DecodeAs<RESTResponseMessage>(ServerObjectMessage::SerializeToBytes(unlisted)),
              unlisted);
}

// ---- the map layout ---------------------------------------------------------------------

Bytes PackIn(const SerializationContext& context, const ServerObjectMessage& message) {
    Bytes bytes;
    ByteSink sink(bytes);
    MessagePacker packer(sink);
    context.GetSerializer(typeid(message))->PackTo(packer, message);
    return bytes;
}

TEST_F(FramingTest, MapLayoutIsKeyedByMemberNameInWireOrderAndReadsBack) {
    SerializationContext mapContext(SerializationMethod::Map);
    Generated::MessagePackRegistration::RegisterSoMessageSerializers(mapContext);

    const Bytes response = PackIn(mapContext, RESTResponseMessage{});
    EXPECT_EQ(response, Join({{0x85, 0xA4},
                              Text("Body"),
                              {0xA0, 0xAB},
                              Text("ContentType"),
                              kJson,
                              {0xA7},
                              Text("Headers"),
                              {0xC0, 0xAE},
                              Text("httpStatusCode"),
                              {0xCC, 0xC8, 0xAD},
                              Text("remainingHops"),
                              {0x00}}));

    RESTRequestMessage request;
    request.Uri = AbsoluteUri("https://example.com/");
    const Bytes requestBytes = PackIn(mapContext, request);
    EXPECT_EQ(requestBytes, Join({{0x86, 0xA4},
                                  Text("Body"),
                                  {0xA0, 0xAB},
                                  Text("ContentType"),
                                  kJson,
                                  {0xA7},
                                  Text("Headers"),
                                  {0xC0, 0xA6},
                                  Text("Method"),
                                  {0xA3},
                                  Text("GET"),
                                  {0xAD},
                                  Text("remainingHops"),
                                  {0x00, 0xA3},
                                  Text("Uri"),
                                  {0xB4},
                                  Text("https://example.com/")}));

    // The program's array-layout framing reads either layout.
    EXPECT_EQ(DecodeAs<RESTRequestMessage>(Join({{kRequest}, requestBytes})), request);
    EXPECT_EQ(
        DecodeAs<RESTResponseMessage>(Join({{kResponse}, PackIn(mapContext, FullResponse())})),
        FullResponse());
}

// ---- defaults for missing and nil members -------------------------------------------------

template <class Message>
struct DefaultsCase {
    std::string name;
    Bytes data;
    Message expected;
};

RESTRequestMessage RequestWith(void (*change)(RESTRequestMessage&)) {
    RESTRequestMessage request;
    change(request);
    return request;
}
RESTResponseMessage ResponseWith(void (*change)(RESTResponseMessage&)) {
    RESTResponseMessage response;
    change(response);
    return response;
}

class RequestDefaultsTest : public FramingTest,
                            public ::testing::WithParamInterface<DefaultsCase<RESTRequestMessage>> {
};

TEST_P(RequestDefaultsTest, MissingAndNilMembersKeepTheirCreationValues) {
    EXPECT_EQ(DecodeAs<RESTRequestMessage>(GetParam().data), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, RequestDefaultsTest,
    ::testing::Values(
        DefaultsCase<RESTRequestMessage>{"OneElementArray",
                                         Join({{kRequest, 0x91, 0xA1}, Text("x")}),
                                         RequestWith([](RESTRequestMessage& m) { m.Body = "x"; })},
        DefaultsCase<RESTRequestMessage>{"EmptyArray", {kRequest, 0x90}, RESTRequestMessage{}},
        DefaultsCase<RESTRequestMessage>{
            "NilsKeepDefaults",
            {kRequest, 0x96, 0xC0, 0xC0, 0xC0, 0xC0, 0x05, 0xC0},
            RequestWith([](RESTRequestMessage& m) { m.remainingHops = 5; })},
        DefaultsCase<RESTRequestMessage>{"SurplusElementsIgnored",
                                         Join({{kRequest, 0x98, 0xA1},
                                               Text("a"),
                                               {0xC0, 0xC0, 0xC0, 0x00, 0xC0, 0xA5},
                                               Text("extra"),
                                               {0x92, 0x01, 0x02}}),
                                         RequestWith([](RESTRequestMessage& m) { m.Body = "a"; })},
        DefaultsCase<RESTRequestMessage>{"EmptyMap", {kRequest, 0x80}, RESTRequestMessage{}},
        DefaultsCase<RESTRequestMessage>{
            "MapByKey",
            Join({{kRequest, 0x83, 0xA6},
                  Text("Method"),
                  {0xA3},
                  Text("PUT"),
                  {0xA3},
                  Text("Uri"),
                  {0xC0, 0xA4},
                  Text("Body"),
                  {0xC0}}),
            RequestWith([](RESTRequestMessage& m) { m.Method = "PUT"; })},
        DefaultsCase<RESTRequestMessage>{"UnknownAndMiscasedKeysIgnored",
                                         Join({{kRequest, 0x83, 0xA5},
                                               Text("Other"),
                                               {0x92, 0x01, 0x02, 0xA4},
                                               Text("body"),
                                               {0xA1},
                                               Text("z"),
                                               {0xA4},
                                               Text("Body"),
                                               {0xA1},
                                               Text("y")}),
                                         RequestWith([](RESTRequestMessage& m) { m.Body = "y"; })},
        DefaultsCase<RESTRequestMessage>{
            "WideIntegerForm",
            {kRequest, 0x95, 0xC0, 0xC0, 0xC0, 0xC0, 0xD3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
             0xFE},
            RequestWith([](RESTRequestMessage& m) { m.remainingHops = -2; })}),
    NameOfCase{});

class ResponseDefaultsTest
    : public FramingTest,
      public ::testing::WithParamInterface<DefaultsCase<RESTResponseMessage>> {};

TEST_P(ResponseDefaultsTest, MissingAndNilMembersKeepTheirCreationValues) {
    EXPECT_EQ(DecodeAs<RESTResponseMessage>(GetParam().data), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, ResponseDefaultsTest,
    ::testing::Values(
        DefaultsCase<RESTResponseMessage>{
            "MapWithoutStatus", Join({{kResponse, 0x81, 0xA4}, Text("Body"), {0xA1}, Text("b")}),
            ResponseWith([](RESTResponseMessage& m) { m.Body = "b"; })},
        DefaultsCase<RESTResponseMessage>{
            "ShortArray", {kResponse, 0x93, 0xC0, 0xC0, 0xC0}, RESTResponseMessage{}},
        DefaultsCase<RESTResponseMessage>{"StatusByPosition",
                                          {kResponse, 0x94, 0xC0, 0xC0, 0xC0, 0xCD, 0x01, 0x94},
                                          ResponseWith([](RESTResponseMessage& m) {
                                              m.httpStatusCode = HttpStatusCode::NotFound;
                                          })},
        DefaultsCase<RESTResponseMessage>{
            "UnlistedStatusByKey",
            Join({{kResponse, 0x81, 0xAE}, Text("httpStatusCode"), {0xCD, 0x03, 0xE7}}),
            ResponseWith([](RESTResponseMessage& m) {
                m.httpStatusCode = static_cast<HttpStatusCode>(999);
            })}),
    NameOfCase{});

// ---- refused bodies -----------------------------------------------------------------------

struct RefusedCase {
    std::string name;
    Bytes data;
    std::string error;
};

class RefusedBodyTest : public FramingTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedBodyTest, FailsWithASerializationError) {
    try {
        ServerObjectMessage::DeserializeFromBytes(GetParam().data);
        ADD_FAILURE() << "accepted";
    } catch (const MessageSerializationError& error) {
        EXPECT_EQ(error.what(), GetParam().error);
    }
}

Bytes RequestBody(Bytes elements) {
    return Join({{kRequest}, elements});
}
Bytes RequestHeaders(Bytes headers) {
    return Join({{kRequest, 0x93, 0xC0, 0xC0}, headers});
}
Bytes BodyText(Bytes text) {
    return Join({{kRequest, 0x91}, text});
}

const std::string kNotUtf8 = "RESTRequestMessage.Body: the value is not UTF-8";

INSTANTIATE_TEST_SUITE_P(
    Members, RefusedBodyTest,
    ::testing::Values(
        RefusedCase{"NotAContainer", {kRequest, 0x05}, "RESTRequestMessage: not an array or a map"},
        RefusedCase{"MemberKeyNotAString", RequestBody(Join({{0x81, 0x01, 0xA1}, Text("x")})),
                    "RESTRequestMessage: a member key is not a string"},
        RefusedCase{"NilHops", RequestBody({0x95, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0}),
                    "RESTRequestMessage.remainingHops: nil for a number"},
        RefusedCase{"NilStatus",
                    {kResponse, 0x94, 0xC0, 0xC0, 0xC0, 0xC0},
                    "RESTResponseMessage.httpStatusCode: nil for a number"},
        RefusedCase{"NilStatusByKey",
                    Join({{kResponse, 0x81, 0xAE}, Text("httpStatusCode"), {0xC0}}),
                    "RESTResponseMessage.httpStatusCode: nil for a number"},
        RefusedCase{"StatusAboveRange",
                    {kResponse, 0x94, 0xC0, 0xC0, 0xC0, 0xCF, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                     0x00, 0x00},
                    "RESTResponseMessage.httpStatusCode: integer out of the 32-bit range"},
        RefusedCase{"HopsFloat",
                    RequestBody({0x95, 0xC0, 0xC0, 0xC0, 0xC0, 0xCB, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}),
                    "RESTRequestMessage.remainingHops: not an integer"},
        RefusedCase{"HopsText",
                    RequestBody(Join({{0x95, 0xC0, 0xC0, 0xC0, 0xC0, 0xA1}, Text("1")})),
                    "RESTRequestMessage.remainingHops: not an integer"},
        RefusedCase{"BodyNumber", BodyText({0x01}),
                    "RESTRequestMessage.Body: the value is not a string"},
        RefusedCase{"BodyBinary", BodyText({0xC4, 0x01, 0x78}),
                    "RESTRequestMessage.Body: the value is not a string"},
        RefusedCase{"ContentTypeArray",
                    {kResponse, 0x92, 0xC0, 0x90},
                    "RESTResponseMessage.ContentType: the value is not a string"},
        RefusedCase{"BodyStrayByte", BodyText({0xA1, 0xFF}), kNotUtf8},
        RefusedCase{"BodyLoneContinuation", BodyText({0xA1, 0x80}), kNotUtf8},
        RefusedCase{"BodyOverlong", BodyText({0xA2, 0xC0, 0x80}), kNotUtf8},
        RefusedCase{"BodyCutSequence", BodyText({0xA2, 0xE2, 0x82}), kNotUtf8},
        RefusedCase{"HeadersNotAMap", RequestHeaders({0x90}),
                    "RESTRequestMessage.Headers: the value is not a map"},
        RefusedCase{"HeaderNameNotAString", RequestHeaders({0x81, 0x01, 0x90}),
                    "RESTRequestMessage.Headers: a header name is not a string"},
        RefusedCase{"HeaderValuesNotAnArray",
                    RequestHeaders(Join({{0x81, 0xA1}, Text("A"), {0xA1}, Text("x")})),
                    "RESTRequestMessage.Headers: header values are not an array"},
        RefusedCase{"HeaderValueNil", RequestHeaders(Join({{0x81, 0xA1}, Text("A"), {0x91, 0xC0}})),
                    "RESTRequestMessage.Headers: a header value is not a string"},
        RefusedCase{"HeaderValueNotUtf8",
                    RequestHeaders(Join({{0x81, 0xA1}, Text("A"), {0x91, 0xA1, 0xFF}})),
                    "RESTRequestMessage.Headers: a header value is not UTF-8"},
        RefusedCase{
            "HeaderNamedTwice",
            RequestHeaders(Join({{0x82, 0xA1}, Text("A"), {0x90, 0xA1}, Text("A"), {0x90}})),
            "RESTRequestMessage.Headers: a header name occurs twice"},
        RefusedCase{"ResponseHeadersByKey",
                    Join({{kResponse, 0x81, 0xA7}, Text("Headers"), {0xA1}, Text("x")}),
                    "RESTResponseMessage.Headers: the value is not a map"},
        RefusedCase{"UriNotAbsolute",
                    RequestBody(Join({{0x96, 0xC0, 0xC0, 0xC0, 0xC0, 0x00, 0xA5}, Text("hello")})),
                    "RESTRequestMessage.Uri: the value is not an absolute URI"},
        RefusedCase{"UriNotAString", RequestBody({0x96, 0xC0, 0xC0, 0xC0, 0xC0, 0x00, 0x01}),
                    "RESTRequestMessage.Uri: the value is not a string"}),
    NameOfCase{});

INSTANTIATE_TEST_SUITE_P(
    MessagePack, RefusedBodyTest,
    ::testing::Values(
        RefusedCase{"Empty", {kRequest}, "message body: empty"},
        RefusedCase{"CutShort", {kRequest, 0x96, 0xA0}, "message body: insufficient bytes"},
        RefusedCase{"StringCutShort", Join({{kRequest, 0x91, 0xA5}, Text("ab")}),
                    "message body: insufficient bytes"},
        RefusedCase{"ReservedByte", {kRequest, 0xC1}, "message body: parse error"},
        RefusedCase{
            "TrailingByte", {kRequest, 0x90, 0x00}, "message body: 1 byte(s) after its end"},
        RefusedCase{
            "TwoBodies", {kRequest, 0x90, 0x90, 0x90}, "message body: 2 byte(s) after its end"},
        RefusedCase{"HugeArrayCount",
                    {kRequest, 0xDD, 0xFF, 0xFF, 0xFF, 0xFF},
                    "message body: array size overflow"},
        RefusedCase{"HugeMapCount",
                    {kRequest, 0xDF, 0xFF, 0xFF, 0xFF, 0xFF},
                    "message body: map size overflow"},
        RefusedCase{"HugeHeaderCount", RequestHeaders({0xDF, 0xFF, 0xFF, 0xFF, 0xFF}),
                    "message body: map size overflow"},
        RefusedCase{"HugeStringLength", BodyText({0xDB, 0xFF, 0xFF, 0xFF, 0xFF}),
                    "message body: insufficient bytes"},
        RefusedCase{"ArrayOverLimit", RequestArrayOf(kMaxItems + 1),
                    "message body: array size overflow"},
        RefusedCase{"MapOverLimit", RequestHeadersOf(kMaxItems + 1),
                    "message body: map size overflow"},
        RefusedCase{"StringOverLimit", BodyText(Str32(kMaxBytes + 1, 'a')),
                    "message body: str size overflow"},
        RefusedCase{"BinaryOverLimit",
                    Join({{kRequest, 0x81, 0xA5},
                          Text("Other"),
                          {0xC6, 0x00, 0x10, 0x00, 0x01},
                          Bytes(kMaxBytes + 1, 0)}),
                    "message body: bin size overflow"},
        RefusedCase{
            "TooDeep", {kRequest, 0x91, 0x91, 0x91, 0x90}, "message body: depth size overflow"}),
    NameOfCase{});

// The checks of texts and numbers at their exact edges: the shortest form of each UTF-8
// length and the overlong form just below it, both ends of the surrogate range and the code
// points beside it, the largest code point, and both ends of the 32-bit range.
struct BoundCase {
    std::string name;
    Bytes data;
    std::optional<std::string> body;   // read as this Body, or
    std::optional<std::int32_t> hops;  // read with these remainingHops, or
    std::string error;                 // refused with this error
};

class WireBoundsTest : public FramingTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(WireBoundsTest, AcceptsTheEdgeAndRefusesOneBeyond) {
    const BoundCase& c = GetParam();
    if (!c.error.empty()) {
        try {
            ServerObjectMessage::DeserializeFromBytes(c.data);
            ADD_FAILURE() << "accepted";
        } catch (const MessageSerializationError& error) {
            EXPECT_EQ(error.what(), c.error);
        }
        return;
    }
    const RESTRequestMessage read = DecodeAs<RESTRequestMessage>(c.data);
    if (c.body) {
        EXPECT_EQ(read.Body, c.body);
    }
    if (c.hops) {
        EXPECT_EQ(read.remainingHops, *c.hops);
    }
}

Bytes Hops(Bytes number) {
    return Join({{kRequest, 0x95, 0xC0, 0xC0, 0xC0, 0xC0}, number});
}

const std::string kHopsOutOfRange =
    "RESTRequestMessage.remainingHops: integer out of the 32-bit range";

INSTANTIATE_TEST_SUITE_P(
    Edges, WireBoundsTest,
    ::testing::Values(
        BoundCase{"Shortest2Byte", BodyText({0xA2, 0xC2, 0x80}), "\xC2\x80", {}, ""},
        BoundCase{"Below2Byte", BodyText({0xA2, 0xC1, 0xBF}), {}, {}, kNotUtf8},
        BoundCase{"Shortest3Byte", BodyText({0xA3, 0xE0, 0xA0, 0x80}), "\xE0\xA0\x80", {}, ""},
        BoundCase{"Below3Byte", BodyText({0xA3, 0xE0, 0x9F, 0xBF}), {}, {}, kNotUtf8},
        BoundCase{
            "Shortest4Byte", BodyText({0xA4, 0xF0, 0x90, 0x80, 0x80}), "\xF0\x90\x80\x80", {}, ""},
        BoundCase{"Below4Byte", BodyText({0xA4, 0xF0, 0x8F, 0xBF, 0xBF}), {}, {}, kNotUtf8},
        BoundCase{"BeforeSurrogates", BodyText({0xA3, 0xED, 0x9F, 0xBF}), "\xED\x9F\xBF", {}, ""},
        BoundCase{"FirstSurrogate", BodyText({0xA3, 0xED, 0xA0, 0x80}), {}, {}, kNotUtf8},
        BoundCase{"LastSurrogate", BodyText({0xA3, 0xED, 0xBF, 0xBF}), {}, {}, kNotUtf8},
        BoundCase{"AfterSurrogates", BodyText({0xA3, 0xEE, 0x80, 0x80}), "\xEE\x80\x80", {}, ""},
        BoundCase{"LargestCodePoint",
                  BodyText({0xA4, 0xF4, 0x8F, 0xBF, 0xBF}),
                  "\xF4\x8F\xBF\xBF",
                  {},
                  ""},
        BoundCase{
            "AboveLargestCodePoint", BodyText({0xA4, 0xF4, 0x90, 0x80, 0x80}), {}, {}, kNotUtf8},
        BoundCase{"Int32Min", Hops({0xD2, 0x80, 0x00, 0x00, 0x00}), {}, INT32_MIN, ""},
        BoundCase{"BelowInt32Min",
                  Hops({0xD3, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF}),
                  {},
                  {},
                  kHopsOutOfRange},
        BoundCase{"Int32Max", Hops({0xCE, 0x7F, 0xFF, 0xFF, 0xFF}), {}, INT32_MAX, ""},
        BoundCase{"AboveInt32Max", Hops({0xCE, 0x80, 0x00, 0x00, 0x00}), {}, {}, kHopsOutOfRange}),
    NameOfCase{});

TEST_F(FramingTest, BodiesAtTheLimitsAreRead) {
    EXPECT_EQ(DecodeAs<RESTRequestMessage>(BodyText(Str32(kMaxBytes, 'a'))).Body,
              std::string(kMaxBytes, 'a'));
    EXPECT_EQ(DecodeAs<RESTRequestMessage>(RequestArrayOf(kMaxItems)), RESTRequestMessage{});
    EXPECT_EQ(DecodeAs<RESTRequestMessage>(RequestHeadersOf(kMaxItems)).Headers->size(), kMaxItems);

    RESTRequestMessage manyValues;
    manyValues.Headers = HeaderDictionary{{"A", std::vector<std::string>(kMaxItems, "v")}};
    EXPECT_EQ(DecodeAs<RESTRequestMessage>(ServerObjectMessage::SerializeToBytes(manyValues)),
              manyValues);
}

}  // namespace
}  // namespace Skein::ServerObjects::Testing
