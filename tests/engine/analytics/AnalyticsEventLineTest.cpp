/*
 * Checks the text of one analytics event as a single line of JSON. Format is compared whole for
 * the order of its parts and by its ending for how numbers are written. Quote is tested on its own
 * with control characters, valid UTF-8 and malformed bytes.
 */
#include "engine/analytics/AnalyticsEventLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

using namespace std::string_view_literals;

TEST(AnalyticsEventLine, KeepsParameterOrderAndTypesAndAddsTheUserWhenSet) {
    // The type written follows the C++ type held, so the integer is spelled std::int64_t to come
    // out as "int64".
    const std::vector<AnalyticsParameter> parameters = {
        {"id", std::int64_t{3}}, {"time", 12.5}, {"level_theme", std::string("sea")}};
    // With no user id and no properties, both keys are left out altogether.
    EXPECT_EQ(AnalyticsEventLine::Format("level_end", parameters, std::nullopt, {}),
              R"({"name":"level_end","parameters":[{"name":"id","type":"int64","value":3},)"
              R"({"name":"time","type":"double","value":12.5},)"
              R"({"name":"level_theme","type":"text","value":"sea"}]})");
    // An empty parameter list still gives an empty array, while the user's properties keep the
    // order they were passed in.
    EXPECT_EQ(AnalyticsEventLine::Format("tutorial_3_5 completed", {}, "a-b",
                                         {{"user_os", "Linux 6.1"}, {"user_language", "English"}}),
              R"({"name":"tutorial_3_5 completed","parameters":[],"user_id":"a-b",)"
              R"("user_properties":{"user_os":"Linux 6.1","user_language":"English"}})");
}

TEST(AnalyticsEventLine, NumbersAreWrittenSoTheyReadBackExactly) {
    struct Case {
        decltype(AnalyticsParameter::value) value;
        std::string json;
    };
    // A double gets the shortest digits that read back to the same value: 0.1f widened needs
    // 0.10000000149011612, while 2.0 is just 2. JSON has no number for NaN or the infinities, so
    // they become quoted text.
    const std::vector<Case> cases = {
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {2.0, "2"},
        {0.1, "0.1"},
        {static_cast<double>(0.1f), "0.10000000149011612"},
        {-1e300, "-1e+300"},
        {std::numeric_limits<double>::quiet_NaN(), R"("NaN")"},
        {std::numeric_limits<double>::infinity(), R"("Infinity")"},
        {-std::numeric_limits<double>::infinity(), R"("-Infinity")"},
    };
    for (const Case& c : cases) {
        const std::string line =
            AnalyticsEventLine::Format("e", {{"p", c.value}}, std::nullopt, {});
        // The value is the last key of the last parameter and no user part follows, so 2.0 must
        // end the line with "value":2}]}.
        const std::string expectedEnd = "\"value\":" + c.json + "}]}";
        EXPECT_TRUE(line.ends_with(expectedEnd)) << line << " should end with " << expectedEnd;
    }
}

TEST(AnalyticsEventLine, QuotedTextIsAlwaysValidJson) {
    struct Case {
        std::string_view text;
        std::string_view json;
    };
    const std::vector<Case> cases = {
        {"plain", R"("plain")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {R"(C:\path)", R"("C:\\path")"},
        {"a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")"},
        {"\x01\x1f\x7f", "\"\\u0001\\u001f\x7f\""},
        {"nul\0end"sv, R"("nul\u0000end")"},
        {"caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x8e\xa8",
         "\"caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x8e\xa8\""},
        {"bad \xff byte", R"("bad \ufffd byte")"},
        {"cut \xc3", R"("cut \ufffd")"},
        {"overlong \xc0\xaf", R"("overlong \ufffd\ufffd")"},
        {"surrogate \xed\xa0\x80", R"("surrogate \ufffd\ufffd\ufffd")"},
        {"too high \xf4\x90\x80\x80", R"("too high \ufffd\ufffd\ufffd\ufffd")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnalyticsEventLine::Quote(c.text), c.json) << c.json;
    }
}

}  // namespace
}  // namespace engine
