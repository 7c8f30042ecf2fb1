#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "MessageTestSupport.h"
#include "skeinworks/servermessages/MessageHookRegistry.h"
#include "skeinworks/servermessages/MessagePackSerializer.h"
#include "skeinworks/servermessages/MessageSerializationError.h"
#include "skeinworks/servermessages/WireMember.h"

namespace Skein::ServerObjects::Testing {
namespace {

// A message laid out like the first four members of a request.
class RequestSummary : public ServerObjectMessage {
public:
    std::optional<std::string> Body;
    std::optional<std::string> ContentType;
    std::optional<HeaderDictionary> Headers;
    std::optional<std::string> Method;
};

constexpr std::array kSummaryMembers{
    WireMember<RequestSummary>::Of<&RequestSummary::Body>("Body"),
    WireMember<RequestSummary>::Of<&RequestSummary::ContentType>("ContentType"),
    WireMember<RequestSummary>::Of<&RequestSummary::Headers>("Headers"),
    WireMember<RequestSummary>::Of<&RequestSummary::Method>("Method"),
};

class RequestSummarySerializer final : public MessagePackSerializer<RequestSummary> {
public:
    explicit RequestSummarySerializer(const SerializationContext& context)
        : MessagePackSerializer(context, "RequestSummary", kSummaryMembers) {}
};

// Registered nowhere, serialized by nothing.
class UnknownMessage : public ServerObjectMessage {};

RESTRequestMessage FullRequest() {
    RESTRequestMessage request;
    request.Body = "{\"level\":3}";
    request.Headers = HeaderDictionary{{"Accept", {"text/plain", "application/json"}}};
    request.Method = "POST";
    request.Uri.emplace("https://example.com/levels?id=3");
    request.remainingHops = 4;
    request.Source = MessageDest{"so-7"};
    return request;
}

class MessageOperations : public FramingTest {
protected:
    void SetUp() override {
        FramingTest::SetUp();
        ServerObjectMessage::msgPackContext().RegisterSerializer(
            std::make_shared<RequestSummarySerializer>(ServerObjectMessage::msgPackContext()));
        MessageHookRegistry::Clear();
    }
    void TearDown() override {
        MessageHookRegistry::Clear();
        FramingTest::TearDown();
    }
};

TEST_F(MessageOperations, CopyGivesAnEqualMessageOfItsOwnTypeWithItsSource) {
    const RESTRequestMessage request = FullRequest();
    const std::unique_ptr<ServerObjectMessage> copy = ServerObjectMessage::Copy(request);
    const auto* typed = dynamic_cast<const RESTRequestMessage*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_NE(typed, &request);
    EXPECT_EQ(*typed, request) << "Source is not in the bytes, and still copied";

    RESTResponseMessage response;
    response.httpStatusCode = HttpStatusCode::NotFound;
    response.Body = "not found";
    response.ContentType.reset();
    const auto responseCopy = ServerObjectMessage::Copy(response);
    const auto* typedResponse = dynamic_cast<const RESTResponseMessage*>(responseCopy.get());
    ASSERT_NE(typedResponse, nullptr);
    EXPECT_EQ(typedResponse->httpStatusCode, HttpStatusCode::NotFound);
    EXPECT_EQ(typedResponse->Body, "not found");
    EXPECT_EQ(typedResponse->ContentType, std::string(RESTRequestMessage::kDefaultContentType))
        << "an absent member travels as nil and comes back as its creation value";

    EXPECT_THROW(ServerObjectMessage::Copy(UnknownMessage{}), std::invalid_argument);
}

TEST_F(MessageOperations, ConvertToTypeReadsTheMembersAsTheOtherType) {
    const RESTRequestMessage request = FullRequest();
    const std::unique_ptr<ServerObjectMessage> converted =
        ServerObjectMessage::ConvertToType(request, typeid(RequestSummary));
    const auto* summary = dynamic_cast<const RequestSummary*>(converted.get());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->Body, request.Body);
    EXPECT_EQ(summary->ContentType, request.ContentType);
    EXPECT_EQ(summary->Headers, request.Headers);
    EXPECT_EQ(summary->Method, request.Method);
    EXPECT_EQ(summary->Source, request.Source);

    // The status code stands where a request has its method: the members do not fit.
    try {
        ServerObjectMessage::ConvertToType(RESTResponseMessage{}, typeid(RESTRequestMessage));
        ADD_FAILURE() << "converted";
    } catch (const MessageSerializationError& error) {
        EXPECT_STREQ(error.what(), "RESTRequestMessage.Method: the value is not a string");
    }
    EXPECT_THROW(ServerObjectMessage::ConvertToType(request, typeid(UnknownMessage)),
                 std::invalid_argument);
    EXPECT_THROW(ServerObjectMessage::ConvertToType(UnknownMessage{}, typeid(RESTRequestMessage)),
                 std::invalid_argument);
}

class Counter final : public IServerObject {
public:
    std::vector<std::string> applied;
};

class FixedTime final : public ITimeService {
public:
    double Now() const override { return 12.5; }
};

class RecordingLogger final : public ISkeinLogger {
public:
    void Log(std::string_view) override {}
    void Error(std::string_view) override {}
    void Warning(std::string_view) override {}
    void Exception(std::exception_ptr exception) override {
        exceptions.push_back(DescribeException(exception));
    }
    std::vector<std::string> exceptions;
};

TEST_F(MessageOperations, ApplyMessageHooksRunsTheHooksOfTheMessagesTypeInOrder) {
    const auto record = [](std::string tag) {
        return [tag](const ServerObjectMessage& message, IServerObject& serverObject, ISkeinLogger&,
                     ITimeService& time) {
            const auto& request = dynamic_cast<const RESTRequestMessage&>(message);
            dynamic_cast<Counter&>(serverObject)
                .applied.push_back(tag + " " + *request.Method + " " + std::to_string(time.Now()));
        };
    };
    MessageHookRegistry::Register(typeid(RESTRequestMessage), record("first"));
    MessageHookRegistry::Register(typeid(RESTRequestMessage),
                                  [](const ServerObjectMessage&, IServerObject&, ISkeinLogger&,
                                     ITimeService&) { throw std::runtime_error("hook failed"); });
    MessageHookRegistry::Register(typeid(RESTRequestMessage), record("third"));
    MessageHookRegistry::Register(typeid(RESTResponseMessage), record("response"));

    Counter counter;
    RecordingLogger logger;
    FixedTime time;
    std::future<void> done = ServerObjectMessage::ApplyMessageHooks(
        ServerObjectMessage::SerializeToBytes(FullRequest()), counter, logger, time);
    EXPECT_NO_THROW(done.get());
    EXPECT_EQ(counter.applied,
              (std::vector<std::string>{"first POST 12.500000", "third POST 12.500000"}));
    EXPECT_EQ(logger.exceptions, std::vector<std::string>{"hook failed"});

    // Bytes that are no message: the failure is in the future and no hook ran.
    counter.applied.clear();
    std::future<void> failed =
        ServerObjectMessage::ApplyMessageHooks(Bytes{0x05}, counter, logger, time);
    EXPECT_THROW(failed.get(), std::invalid_argument);
    EXPECT_TRUE(counter.applied.empty());
}

}  // namespace
}  // namespace Skein::ServerObjects::Testing
