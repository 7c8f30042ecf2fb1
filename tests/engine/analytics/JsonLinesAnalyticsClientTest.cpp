/*
 * Runs the client that appends analytics events to a file, one JSON line each, against real files
 * in a test folder. Most tests set collection, consent or user data, log events and read the file
 * back while the client is still alive, so an event must be in the file once LogEvent returns. The
 * others cover a path that cannot be written, the dependency check on its worker thread, and which
 * client the game is handed.
 */
#include "engine/analytics/JsonLinesAnalyticsClient.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "PlatformTestFolder.h"
#include "engine/analytics/Analytics.h"
#include "engine/services/UserFiles.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

const ConsentSettings kGranted = {{ConsentType::AnalyticsStorage, ConsentStatus::Granted},
                                  {ConsentType::AdStorage, ConsentStatus::Granted}};
const ConsentSettings kDenied = {{ConsentType::AnalyticsStorage, ConsentStatus::Denied},
                                 {ConsentType::AdStorage, ConsentStatus::Denied}};

// A client on the default file, inside the test's state folder.
class JsonLinesClient : public PlatformTestFolder {
protected:
    // The installed client is shared by the whole process; resetting here also covers a test that
    // an ASSERT ends early.
    ~JsonLinesClient() override { Analytics::Reset(); }

    // A file that was never made fails to open and gives an empty list, the same as an empty file.
    Lines Written() const {
        Lines lines;
        std::ifstream file(client.File());
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // The exact line for an event without parameters; rest goes in just before the closing brace,
    // where the user's fields would stand.
    static std::string Event(const std::string& name, const std::string& rest = "") {
        return R"({"name":")" + name + R"(","parameters":[])" + rest + "}";
    }

    JsonLinesAnalyticsClient client;
};

TEST_F(JsonLinesClient, KeepsItsFileBesideTheGamesLog) {
    EXPECT_EQ(client.File(), Folder() / "state" / "tintwave" / "analytics.jsonl");
    EXPECT_EQ(client.File().parent_path(), UserFiles::LogFile().parent_path());
}

// No consent is set here, so collection alone decides. "off" must be missing from the file even
// after collection is back on, which shows that events are dropped and not queued.
TEST_F(JsonLinesClient, WritesOnlyWhileCollectionIsOnAndKeepsNothingForLater) {
    client.LogEvent("before");
    EXPECT_FALSE(std::filesystem::exists(client.File())) << "collection starts off";

    client.SetAnalyticsCollectionEnabled(true);
    client.LogEvent("on");
    client.SetAnalyticsCollectionEnabled(false);
    client.LogEvent("off");
    client.SetAnalyticsCollectionEnabled(true);
    client.LogEvent("on again");
    EXPECT_EQ(Written(), (Lines{Event("on"), Event("on again")}));
}

// Consent is a second switch beside collection: with collection on throughout, a denial drops the
// event and a later grant does not bring it back.
TEST_F(JsonLinesClient, DeniedAnalyticsStorageKeepsNothingEvenWithCollectionOn) {
    client.SetAnalyticsCollectionEnabled(true);
    client.SetConsent(kDenied);
    client.LogEvent("denied");
    client.SetConsent(kGranted);
    client.LogEvent("granted");
    EXPECT_EQ(Written(), (Lines{Event("granted")}));
}

TEST_F(JsonLinesClient, EventsCarryTheirParametersAndTheUserSetSoFar) {
    client.SetConsent(kGranted);
    client.SetAnalyticsCollectionEnabled(true);
    client.LogEvent("anonymous", {{"id", std::int64_t{4}}});
    client.SetUserId("0f2c");
    client.SetUserProperty("user_os", "Linux 6.1");
    client.SetUserProperty("user_language", "German");
    // Setting a property again replaces its value but keeps its place, so user_os still comes
    // before user_language, now as Linux 6.2.
    client.SetUserProperty("user_os", "Linux 6.2");
    client.LogEvent("known", {{"time", 1.5}, {"level_name", std::string("Dune \"one\"")}});
    EXPECT_EQ(
        Written(),
        (Lines{R"({"name":"anonymous","parameters":[{"name":"id","type":"int64","value":4}]})",
               R"({"name":"known","parameters":[{"name":"time","type":"double","value":1.5},)"
               R"({"name":"level_name","type":"text","value":"Dune \"one\""}],"user_id":"0f2c",)"
               R"("user_properties":{"user_os":"Linux 6.2","user_language":"German"}})"}));
}

TEST_F(JsonLinesClient, AFileThatCannotBeWrittenIsReportedOnceAndNothingElseBreaks) {
    std::filesystem::create_directories(Folder() / "state");
    // An ordinary file with the folder's name makes it impossible to create the folder or anything
    // under it. The temporary stream closes at the end of this statement, so the file is in place
    // before the first event.
    std::ofstream(Folder() / "state" / "tintwave") << "a file where the folder should be";
    client.SetAnalyticsCollectionEnabled(true);
    client.LogEvent("first");
    client.LogEvent("second");
    // Two events fail but one error is expected. This has to be an ASSERT, since the next check
    // reads the first console line.
    ASSERT_EQ(Console().Count(LogLevel::Error), 1);
    EXPECT_TRUE(Console().Lines()[0].message.starts_with(
        std::string(JsonLinesAnalyticsClient::kWriteFailedMessage) + client.File().string()))
        << Console().Lines()[0].message;
}

TEST_F(JsonLinesClient, TheDependencyCheckCompletesOnAWorkerThread) {
    struct Case {
        const char* what;
        std::filesystem::path file;
        DependencyStatus status;
    };
    // A folder that does not exist yet still counts as available, while an empty path counts as
    // missing.
    const std::vector<Case> cases = {
        {"a folder yet to be made", Folder() / "state" / "new" / "analytics.jsonl",
         DependencyStatus::Available},
        {"no place known", {}, DependencyStatus::UnavailableMissing},
    };
    for (const Case& c : cases) {
        JsonLinesAnalyticsClient checked(c.file);
        std::thread::id worker;
        DependencyStatus status{};
        // The callback writes to these locals from another thread, so they must outlive it and may
        // be read only after the wait below.
        checked.CheckDependenciesAsync([&](DependencyStatus result) {
            worker = std::this_thread::get_id();
            status = result;
        });
        checked.WaitForDependencyChecks();
        EXPECT_EQ(status, c.status) << c.what;
        // A default id stands for no thread, so a different value proves that the callback ran;
        // the next check proves that it ran elsewhere than on the test's thread.
        EXPECT_NE(worker, std::thread::id{}) << c.what;
        EXPECT_NE(worker, std::this_thread::get_id()) << c.what;
        EXPECT_FALSE(std::filesystem::exists(Folder() / "state" / "new"))
            << "the check makes nothing";
    }
}

TEST_F(JsonLinesClient, AFolderThatMayNotBeWrittenFailsTheCheck) {
    // Permission bits do not hold back the superuser, so the locked folder would not be locked for
    // it.
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser may write everywhere";
    }
    const std::filesystem::path locked = Folder() / "locked";
    std::filesystem::create_directories(locked);
    // 0500 lets the owner list and enter the folder but not create tintwave inside it.
    chmod(locked.c_str(), 0500);
    JsonLinesAnalyticsClient checked(locked / "tintwave" / "analytics.jsonl");
    DependencyStatus status{};
    checked.CheckDependenciesAsync([&](DependencyStatus result) { status = result; });
    checked.WaitForDependencyChecks();
    // Write permission returns only after the check has finished, and before the expectation, so
    // the folder can be emptied again whatever the result.
    chmod(locked.c_str(), 0700);
    EXPECT_EQ(status, DependencyStatus::UnavailablePermission);
}

TEST_F(JsonLinesClient, TheGameReachesThisClientUntilAnotherIsInstalled) {
    // The cast gives null for a client of another type, and the ASSERT then stops the test before
    // the pointer is used.
    auto* reached = dynamic_cast<JsonLinesAnalyticsClient*>(&Analytics::Client());
    ASSERT_NE(reached, nullptr);
    EXPECT_EQ(reached->File(), client.File());

    auto installed = std::make_shared<JsonLinesAnalyticsClient>(Folder() / "other.jsonl");
    Analytics::SetClient(installed);
    EXPECT_EQ(&Analytics::Client(), installed.get());
    Analytics::Reset();
    // The local pointer still owns the installed client, so its address cannot be reused and a
    // different address really means a different client.
    EXPECT_NE(&Analytics::Client(), installed.get());
}

}  // namespace
}  // namespace engine
