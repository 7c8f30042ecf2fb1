#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "skeinworks/servermessages/AbsoluteUri.h"

namespace Skein::ServerObjects {
namespace {

TEST(AbsoluteUriTest, AcceptsASchemeAndKeepsTheTextAsWritten) {
    for (const std::string& text : std::vector<std::string>{
             "https://example.com/a?b=c#d", "HTTP://Example.COM", "urn:isbn:0451450523",
             "mailto:x@example.com", "a+b-c.d:rest", "x:", "https://\xC3\xA9.example/"}) {
        EXPECT_TRUE(AbsoluteUri::IsAbsoluteUri(text)) << text;
        EXPECT_EQ(AbsoluteUri(text).Text(), text);
    }
}

TEST(AbsoluteUriTest, RefusesRelativeReferencesSpacesAndControls) {
    for (const std::string& text : std::vector<std::string>{
             "", "example.com/a", "/path", ":no-scheme", "1http://x", "ht tp://x", "h_t://x",
             "https://a b/", "https://a\tb/", std::string("https://a\0b/", 11), "https://a\x7F"}) {
        EXPECT_FALSE(AbsoluteUri::IsAbsoluteUri(text)) << text;
        EXPECT_THROW(AbsoluteUri{text}, std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace Skein::ServerObjects
