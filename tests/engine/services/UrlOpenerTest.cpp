/*
 * Checks which addresses UrlOpener turns into an xdg-open command and how a failure to open one is
 * reported. The fixture builds a small tree of real files and links, because whether a file
 * address is accepted depends on what it leads to on disk. Most cases only ask CommandFor for the
 * command, which can be compared without starting a program. The last two tests call Open, with an
 * address that is refused and with a search path that has no xdg-open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PlatformTestFolder.h"
#include "engine/services/UrlOpener.h"

namespace engine {
namespace {

using Arguments = std::vector<std::string>;

// A game's packaged files with one page, a folder beside them with a secret, and links from
// inside the packaged files to both.
class UrlOpenerTest : public PlatformTestFolder {
protected:
    void SetUp() override {
        std::filesystem::create_directories(Assets() / "pages");
        std::filesystem::create_directories(Folder() / "elsewhere");
        std::filesystem::create_directories(Folder() / "assets-other");
        // The folder's name starts with "assets", so comparing paths as plain text would wrongly
        // count this page as one of the packaged files.
        std::ofstream(Folder() / "assets-other" / "page.html") << "<p>page</p>";
        std::ofstream(Assets() / "privacy.html") << "<p>page</p>";
        std::ofstream(Assets() / "pages" / "a page#1.html") << "<p>page</p>";
        std::ofstream(Folder() / "elsewhere" / "secret.txt") << "secret";
        // Two ways out of the packaged files: a link to a single file, and below it a link to a
        // whole folder.
        std::filesystem::create_symlink(Folder() / "elsewhere" / "secret.txt",
                                        Assets() / "secret.html");
        std::filesystem::create_symlink(Folder() / "elsewhere", Assets() / "out");
        // This link stays inside the packaged files and has to be accepted, so being a link is no
        // ground for refusal by itself.
        std::filesystem::create_symlink(Assets() / "privacy.html", Assets() / "link.html");
    }

    std::filesystem::path Assets() const { return Folder() / "assets"; }
    // Built with the opener's own escaping, so the tests hold whatever characters the temporary
    // folder's path contains.
    std::string AssetsUrl() const { return UrlOpener::FileUrl(Assets()); }
};

TEST_F(UrlOpenerTest, HttpsAddressesAndTheGamesOwnPagesArePassedToXdgOpenAsOneArgument) {
    for (const std::string& url : {
             std::string("https://tintwave.example/index.php/page/privacy-policy"),
             std::string("HTTPS://EXAMPLE.ORG/A?b=c&d='e'#f"),
             std::string("https://example.org/$(reboot);`id`|x"),
             UrlOpener::FileUrl(Assets() / "privacy.html"),
             UrlOpener::FileUrl(Assets() / "pages" / "a page#1.html"),
             UrlOpener::FileUrl(Assets() / "link.html"),
             AssetsUrl() + "/pages/../privacy.html",
             "FILE://" + AssetsUrl().substr(7) + "/privacy.html",
         }) {
        // The address must come back unchanged as the one argument after the program: shell
        // characters are not split or quoted, and a ".." that stays inside the folder is not
        // rewritten.
        EXPECT_EQ(UrlOpener::CommandFor(url, Assets()), (Arguments{"xdg-open", url})) << url;
    }
    // The slashes stay. "#" has to be escaped or it would begin a fragment, and "%" or it would
    // begin an escape.
    EXPECT_EQ(UrlOpener::FileUrl("/a b/c#d%.html"), "file:///a%20b/c%23d%25.html");
}

TEST_F(UrlOpenerTest, OtherAddressesAreRefused) {
    // A space, line feed or delete character is enough to refuse an https address, as is a missing
    // host. The scheme must stand at the very start, so a leading space or dash is refused too.
    for (const std::string& url : {
             std::string(""),
             std::string("http://example.org"),
             std::string("file:///etc/passwd"),
             std::string("javascript:alert(1)"),
             std::string("ftp://example.org"),
             std::string("mailto:someone@example.org"),
             std::string("https:example.org"),
             std::string("https://"),
             std::string("httpsx://example.org"),
             std::string(" https://example.org"),
             std::string("-https://example.org"),
             std::string("--help"),
             std::string("https://example.org/a b"),
             std::string("https://example.org/\n--dry-run"),
             std::string("https://example.org/\x7F"),
             // Files: outside the packaged files (also in a folder whose name begins alike),
             // through ".." or a link, not a file at all, missing, with a host, a query or a
             // broken escape.
             AssetsUrl() + "/../elsewhere/secret.txt",
             AssetsUrl() + "/pages/../../elsewhere/secret.txt",
             AssetsUrl() + "/%2E%2E/elsewhere/secret.txt",
             AssetsUrl() + "/secret.html",
             AssetsUrl() + "/out/secret.txt",
             AssetsUrl(),
             AssetsUrl() + "/pages",
             AssetsUrl() + "/missing.html",
             "file://localhost" + AssetsUrl().substr(7) + "/privacy.html",
             AssetsUrl() + "/privacy.html?x=1",
             AssetsUrl() + "/privacy.html#top",
             AssetsUrl() + "/privacy.html%",
             AssetsUrl() + "/privacy.html%zz",
             AssetsUrl() + "/privacy.html%00",
             UrlOpener::FileUrl(Folder() / "assets-other" / "page.html"),
         }) {
        EXPECT_EQ(UrlOpener::CommandFor(url, Assets()), std::nullopt) << url;
    }
    // The same page is accepted above, where the folder is given; only the empty folder makes the
    // difference.
    EXPECT_EQ(UrlOpener::CommandFor(UrlOpener::FileUrl(Assets() / "privacy.html"), ""),
              std::nullopt)
        << "no packaged files, no file address";
}

TEST_F(UrlOpenerTest, ARefusedAddressIsLoggedAndNothingIsStarted) {
    UrlOpener opener(Assets());
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    // An ASSERT, because the next line reads the first log entry and must not run when there is
    // none.
    ASSERT_EQ(Console().Count(LogLevel::Error), 1);
    EXPECT_NE(Console().Lines()[0].message.find("file:///etc/passwd"), std::string::npos);
}

TEST_F(UrlOpenerTest, AMissingOpenerIsLoggedNotThrown) {
    // The folder does not exist, so xdg-open cannot be found even where it is installed, and the
    // test opens no browser. The fixture puts PATH back afterwards.
    SetVariable("PATH", (Folder() / "no-programs-here").string());
    UrlOpener opener(Assets());
    EXPECT_FALSE(opener.Open("https://example.org"));
    ASSERT_EQ(Console().Count(LogLevel::Error), 1);
    EXPECT_NE(Console().Lines()[0].message.find("xdg-open"), std::string::npos);
}

}  // namespace
}  // namespace engine
