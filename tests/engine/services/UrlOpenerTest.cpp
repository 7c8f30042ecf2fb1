#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformTestFolder.h"
#include "engine/services/UrlOpener.h"

namespace engine {
namespace {

using Arguments = std::vector<std::string>;

TEST(UrlOpenerTest, WebAddressesArePassedToXdgOpenAsOneArgument) {
    for (const char* url : {
             "https://tintwave.example/index.php/page/privacy-policy",
             "http://example.org",
             "HTTPS://EXAMPLE.ORG/A?b=c&d='e'#f",
             "https://example.org/$(reboot);`id`|x",
         }) {
        EXPECT_EQ(UrlOpener::CommandFor(url), (Arguments{"xdg-open", url})) << url;
    }
}

TEST(UrlOpenerTest, OtherAddressesAreRefused) {
    for (const char* url : {
             "",
             "file:///etc/passwd",
             "javascript:alert(1)",
             "ftp://example.org",
             "mailto:someone@example.org",
             "https:example.org",
             "https://",
             "httpsx://example.org",
             " https://example.org",
             "-https://example.org",
             "--help",
             "https://example.org/a b",
             "https://example.org/\n--dry-run",
             "https://example.org/\x7F",
         }) {
        EXPECT_EQ(UrlOpener::CommandFor(url), std::nullopt) << url;
    }
}

class UrlOpenerOpenTest : public PlatformTestFolder {};

TEST_F(UrlOpenerOpenTest, ARefusedAddressIsLoggedAndNothingIsStarted) {
    UrlOpener opener;
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    ASSERT_EQ(Console().Count(LogLevel::Error), 1);
    EXPECT_NE(Console().Lines()[0].message.find("file:///etc/passwd"), std::string::npos);
}

TEST_F(UrlOpenerOpenTest, AMissingOpenerIsLoggedNotThrown) {
    SetVariable("PATH", (Folder() / "no-programs-here").string());
    UrlOpener opener;
    EXPECT_FALSE(opener.Open("https://example.org"));
    ASSERT_EQ(Console().Count(LogLevel::Error), 1);
    EXPECT_NE(Console().Lines()[0].message.find("xdg-open"), std::string::npos);
}

}  // namespace
}  // namespace engine
