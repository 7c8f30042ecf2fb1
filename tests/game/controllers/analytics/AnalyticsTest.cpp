/*
 * Runs the analytics start-up and event logging against a client that records its calls as text,
 * and in the last two tests against one that writes a JSON lines file. Settings are seeded first,
 * then StartGame loads them, applies consent and collection, and begins a dependency check that
 * the test completes itself, on its own thread or on a worker. When the check succeeds, collection
 * is applied again and, with consent granted, the player's identity is sent. The tests compare
 * whole call lists, so the order of calls is part of what they pin down.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "PlatformTestFolder.h"
#include "engine/analytics/Analytics.h"
#include "engine/analytics/JsonLinesAnalyticsClient.h"
#include "engine/analytics/TestAnalyticsClient.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/MemoryStoredSettings.h"
#include "engine/services/TestApplication.h"
#include "game/controllers/analytics/AnalyticsController.h"
#include "game/controllers/analytics/AnalyticsInit.h"
#include "game/controllers/analytics/AnalyticsWrapper.h"
#include "game/controllers/analytics/UserID.h"
#include "game/model/StoredVariable.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"
#include "skeinworks/client/data/ValueTraits.h"

namespace {

using engine::DependencyStatus;
using engine::LogLevel;
using Lines = std::vector<std::string>;

// The form of a random (version 4) UUID in lower case: the third group starts with 4, and the
// fourth with 8, 9, a or b.
const std::regex kUUID("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");

// These texts must match the client's record of a call exactly, arguments included. Applying an
// answer makes two calls, consent first and collection second.
const std::string kGrantedConsent = "SetConsent analytics_storage=granted ad_storage=granted";
const std::string kDeniedConsent = "SetConsent analytics_storage=denied ad_storage=denied";
const std::string kCollectionOn = "SetAnalyticsCollectionEnabled true";
const std::string kCollectionOff = "SetAnalyticsCollectionEnabled false";
const std::string kCheck = "CheckDependencies";

// The game at start-up: stored settings as the test seeds them, the test application, the
// test analytics client, and the player's state folder in a temporary folder.
class GameAnalytics : public engine::PlatformTestFolder {
protected:
    void SetUp() override {
        engine::Engine::Instance().Reset(clock);
        engine::Services::SetStoredSettings(settings);
        engine::Services::SetApplication(application);
        engine::Analytics::SetClient(client);
        // Values left in the data store by an earlier test would otherwise stand in for the
        // settings seeded by this one.
        Skein::DataStore::Instance().Clear();
        // Fixed values, because they appear word for word in the expected user properties.
        application->operatingSystem = "Linux 6.1.0";
        application->language = engine::SystemLanguage::ChineseSimplified;
    }
    void TearDown() override {
        // The worker may still be calling the client and the wrapper, so it is joined before
        // either is reset.
        client->JoinCompletion();
        engine::Analytics::Reset();
        AnalyticsWrapper::ResetForTests();
        StoredVariable::ForgetAllForTests();
        Skein::DataStore::Instance().Clear();
        // A fresh clock takes the place of the fixture's own in the engine, which outlives the
        // test.
        engine::Engine::Instance().Reset(std::make_shared<engine::ManualClock>());
    }

    // Ends this run and begins another on fresh settings, client and console.
    void NewRun() {
        // TearDown has to come first: it joins the worker of the old client, which the lines below
        // replace. The clock and the application are kept. Seeds and ThrowOn settings made before
        // this call are lost with the old objects, so tests make them afterwards.
        TearDown();
        settings = std::make_shared<engine::MemoryStoredSettings>();
        client = std::make_shared<engine::TestAnalyticsClient>();
        Console().Clear();
        SetUp();
    }

    // Loads the stored settings (Vars) and runs the first frame of the analytics start-up.
    void StartGame() {
        engine::GameObject* kept = engine::GameObject::Create("kept");
        // Vars is added before AnalyticsInit, because the start-up works with the consent and
        // identifier that Vars loads.
        kept->AddComponent<Vars>();
        kept->AddComponent<AnalyticsInit>();
        clock->Advance(0.1);
        engine::Engine::Instance().Frame();
    }

    // Nothing for an empty text: the player never answered.
    void SeedConsent(const std::string& text) {
        if (text.empty()) {
            return;
        }
        settings->SetString(std::string(StoredVariable::kKeyPrefix) + "settings.consent", text);
    }
    void SeedUserID(const std::string& id) {
        // Writes straight to the settings, past Vars, so it takes effect only if it runs before
        // StartGame.
        settings->SetString(std::string(StoredVariable::kKeyPrefix) + "settings.userid", id);
    }
    std::string Saved(const std::string& path) const {
        // The fallback text tells a key that was never written from one that holds an empty text.
        return settings->GetString(std::string(StoredVariable::kKeyPrefix) + path, "<absent>");
    }

    // Keeps the order of the log, so back() is the latest message of that level. Tests that call
    // back() rely on at least one such message having been logged.
    Lines Messages(LogLevel level) {
        Lines messages;
        for (const auto& line : Console().Lines()) {
            if (line.level == level) {
                messages.push_back(line.message);
            }
        }
        return messages;
    }

    // The services and the test share these objects: the test seeds and reads the same instances
    // that the game code works on.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<engine::MemoryStoredSettings> settings =
        std::make_shared<engine::MemoryStoredSettings>();
    std::shared_ptr<engine::TestApplication> application =
        std::make_shared<engine::TestApplication>();
    std::shared_ptr<engine::TestAnalyticsClient> client =
        std::make_shared<engine::TestAnalyticsClient>();
};

TEST_F(GameAnalytics, AFirstRunMakesAndStoresAnIdentifierButSendsNoIdentity) {
    StartGame();
    const std::string id = Saved("settings.userid");
    EXPECT_TRUE(std::regex_match(id, kUUID)) << id;
    EXPECT_EQ(Vars::UserID(), id);
    EXPECT_EQ(Messages(LogLevel::Info), Lines{UserID::kGeneratedMessage + id});
    // No answer is applied like a refusal. The completed check then adds one more collection call
    // and no identity.
    EXPECT_EQ(client->Calls(), (Lines{kDeniedConsent, kCollectionOff, kCheck}))
        << "collection is off before the check completes";

    client->CompleteDependencyCheck(DependencyStatus::Available);
    EXPECT_EQ(client->Calls(), (Lines{kDeniedConsent, kCollectionOff, kCheck, kCollectionOff}));
    EXPECT_EQ(Messages(LogLevel::Info).back(),
              std::string(AnalyticsWrapper::kInitializedMessage) + "Unknown");
}

TEST_F(GameAnalytics, TheAnswerOfAnEarlierRunIsAppliedAtStartAndDecidesWhetherTheIdentityIsSent) {
    struct Case {
        std::string storedConsent;
        Lines calls;
    };
    // A stored "Granted" adds three identity calls after the second collection call. "Denied", no
    // answer and the text "7", which names no state, all give the same refusal calls.
    const std::vector<Case> cases = {
        {"Granted",
         {kGrantedConsent, kCollectionOn, kCheck, kCollectionOn, "SetUserId 5e1d-player",
          "SetUserProperty user_os=Linux 6.1.0",
          "SetUserProperty user_language=ChineseSimplified"}},
        {"Denied", {kDeniedConsent, kCollectionOff, kCheck, kCollectionOff}},
        {"", {kDeniedConsent, kCollectionOff, kCheck, kCollectionOff}},
        {"7", {kDeniedConsent, kCollectionOff, kCheck, kCollectionOff}},
    };
    for (const Case& c : cases) {
        NewRun();
        SeedConsent(c.storedConsent);
        SeedUserID("5e1d-player");
        StartGame();
        client->CompleteDependencyCheck(DependencyStatus::Available);
        EXPECT_EQ(client->Calls(), c.calls) << "stored: '" << c.storedConsent << "'";
        // A seeded identifier is kept as it is, even where consent is missing and it is not sent.
        EXPECT_EQ(Saved("settings.userid"), "5e1d-player") << c.storedConsent;
        EXPECT_EQ(Console().Count(LogLevel::Error), 0) << c.storedConsent;
    }
}

TEST_F(GameAnalytics, TheIdentifierIsMadeOnceAndKept) {
    const std::string first = UserID::GetUserID();
    EXPECT_EQ(UserID::GetUserID(), first);
    EXPECT_EQ(Messages(LogLevel::Info), Lines{UserID::kGeneratedMessage + first});

    // The identifier was remembered in the data store. StartGame is not called here, so no stored
    // settings are loaded that could bring it back, and the next call makes a new one.
    Skein::DataStore::Instance().Clear();
    const std::string second = UserID::GetUserID();
    EXPECT_TRUE(std::regex_match(second, kUUID)) << second;
    EXPECT_NE(second, first) << "identifiers are random";
}

TEST_F(GameAnalytics, AFailedCheckIsLoggedAndEventsStillReachTheClient) {
    SeedConsent("Granted");
    StartGame();
    client->CompleteDependencyCheck(DependencyStatus::UnavailableMissing);
    AnalyticsWrapper::LogTutorialStepCompletion(0);
    // After a failed check neither the second collection call nor the identity follows, even with
    // consent granted. The event still goes out.
    EXPECT_EQ(client->Calls(),
              (Lines{kGrantedConsent, kCollectionOn, kCheck, "LogEvent tutorial_0_5 completed"}));
    EXPECT_EQ(Messages(LogLevel::Error),
              Lines{std::string(AnalyticsWrapper::kDependenciesUnresolved) + "UnavailableMissing"});
}

TEST_F(GameAnalytics, AnAnswerIsStoredAndAppliedWithoutSendingTheIdentity) {
    struct Case {
        const char* what;
        std::string storedBefore;
        std::function<void()> answer;
        std::string saved;
        Lines calls;
    };
    // The identity goes out when the check completes, not with an answer. Accepting after the
    // check therefore makes just the two consent calls. Unknown is saved under its own name but
    // applied like a refusal.
    const std::vector<Case> cases = {
        {"accept",
         "",
         [] { AnalyticsController::GiveConsent(); },
         "Granted",
         {kGrantedConsent, kCollectionOn}},
        {"deny",
         "Granted",
         [] { AnalyticsController::DenyConsent(); },
         "Denied",
         {kDeniedConsent, kCollectionOff}},
        {"no answer after consent",
         "Granted",
         [] { AnalyticsController::SetConsent(ConsentState::Unknown); },
         "Unknown",
         {kDeniedConsent, kCollectionOff}},
    };
    for (const Case& c : cases) {
        NewRun();
        SeedConsent(c.storedBefore);
        StartGame();
        client->CompleteDependencyCheck(DependencyStatus::Available);
        // Drops the calls of the start-up and the completed check, so that the list holds what the
        // answer alone causes.
        client->ClearCalls();
        c.answer();
        EXPECT_EQ(client->Calls(), c.calls) << c.what;
        EXPECT_EQ(Saved("settings.consent"), c.saved) << c.what;
    }
}

TEST_F(GameAnalytics, EventParametersAreTypedAndUnsupportedOnesAreLeftOut) {
    AnalyticsWrapper::LogEvent("e", {{"a", Skein::Box(std::int32_t{1})},
                                     {"b", Skein::Box(2.5f)},
                                     {"c", Skein::Box("t")},
                                     {"d", Skein::Box(true)}});
    // The 32-bit integer is widened to int64 and the float to double. The boolean costs a warning,
    // but the event is still sent with its other three parameters.
    EXPECT_EQ(client->Calls(), Lines{"LogEvent e [a:int64=1, b:double=2.5, c:text=t]"});
    EXPECT_EQ(Messages(LogLevel::Warning),
              Lines{std::string(AnalyticsWrapper::kUnsupportedParameterType) + "Boolean"});
}

TEST_F(GameAnalytics, EveryKindOfValueBecomesTheRightParameterOrAWarning) {
    struct Case {
        const char* what;
        Skein::Value value;
        std::string sent;     // empty: left out
        std::string warning;  // empty: none
    };
    const std::string unsupported = AnalyticsWrapper::kUnsupportedParameterType;
    // An unsigned 64-bit value is accepted while it fits int64: 7 passes, and the maximum is left
    // out with a warning that names the parameter instead of its type. Int16 is refused although
    // its value would fit. The float 0.1f shows the digits it gains when widened to double, unlike
    // the double 0.1.
    const std::vector<Case> cases = {
        {"int64", Skein::Box(std::numeric_limits<std::int64_t>::min()),
         "p:int64=-9223372036854775808", ""},
        {"uint32", Skein::Box(std::numeric_limits<std::uint32_t>::max()), "p:int64=4294967295", ""},
        {"uint64 in range", Skein::Box(std::uint64_t{7}), "p:int64=7", ""},
        {"uint64 out of range", Skein::Box(std::numeric_limits<std::uint64_t>::max()), "",
         std::string(AnalyticsWrapper::kParameterOutOfRange) + "p"},
        {"int16", Skein::Box(std::int16_t{2}), "", unsupported + "Int16"},
        {"float", Skein::Box(0.1f), "p:double=0.10000000149011612", ""},
        {"double", Skein::Box(0.1), "p:double=0.1", ""},
        {"empty text", Skein::Box(std::string()), "p:text=", ""},
        {"char", Skein::Box('x'), "", unsupported + "Char"},
        {"enumeration", Skein::Box(ConsentState::Granted), "", unsupported + "ConsentState"},
        {"absent", Skein::Value(), "", unsupported + AnalyticsWrapper::kAbsentTypeName},
    };
    for (const Case& c : cases) {
        client->ClearCalls();
        Console().Clear();
        AnalyticsWrapper::LogEvent("e", {{"p", c.value}});
        // Leaving out the sole parameter does not stop the event: it is sent as "LogEvent e []".
        // Tutorial events are recorded without brackets.
        EXPECT_EQ(client->Calls(), Lines{"LogEvent e [" + c.sent + "]"}) << c.what;
        EXPECT_EQ(Messages(LogLevel::Warning), c.warning.empty() ? Lines{} : Lines{c.warning})
            << c.what;
    }
}

TEST_F(GameAnalytics, TutorialStepsAreNamedByTheirNumber) {
    AnalyticsWrapper::LogTutorialStepCompletion(3);
    AnalyticsWrapper::LogTutorialStepCompletion(5);
    // The step fills the first number of the name, and the 5 after it stays the same, so step 5
    // gives "tutorial_5_5 completed".
    EXPECT_EQ(client->Calls(),
              (Lines{"LogEvent tutorial_3_5 completed", "LogEvent tutorial_5_5 completed"}));
}

TEST_F(GameAnalytics, AFailingIdentityCallIsLoggedAndTheStartUpGoesOn) {
    struct Case {
        std::string failingCall;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"SetUserId", std::string(AnalyticsWrapper::kSetUserIDFailed) + "offline"},
        {"SetUserProperty user_os", std::string(AnalyticsWrapper::kSetUserOSFailed) + "offline"},
        {"SetUserProperty user_language",
         std::string(AnalyticsWrapper::kSetUserLanguageFailed) + "offline"},
    };
    for (const Case& c : cases) {
        NewRun();
        SeedConsent("Granted");
        SeedUserID("5e1d-player");
        // Has to follow NewRun, which puts a new client in place.
        client->ThrowOn(c.failingCall, "offline");
        StartGame();
        client->CompleteDependencyCheck(DependencyStatus::Available);
        // The failing call is in the list too, since the client records it before or despite
        // throwing. Each identity call fails on its own: when SetUserId throws, both properties
        // are still sent, and the log gets one error made of that call's prefix and the thrown
        // text.
        EXPECT_EQ(client->Calls(),
                  (Lines{kGrantedConsent, kCollectionOn, kCheck, kCollectionOn,
                         "SetUserId 5e1d-player", "SetUserProperty user_os=Linux 6.1.0",
                         "SetUserProperty user_language=ChineseSimplified"}))
            << c.failingCall;
        EXPECT_EQ(Messages(LogLevel::Error), Lines{c.error}) << c.failingCall;
        EXPECT_EQ(Messages(LogLevel::Info).back(),
                  std::string(AnalyticsWrapper::kInitializedMessage) + "Granted")
            << c.failingCall;
    }
}

// The check completes on the worker thread while the player answers on the main thread.
TEST_F(GameAnalytics, AnAnswerDuringTheCheckIsNeverUndoneByTheOlderState) {
    SeedConsent("Denied");
    StartGame();
    client->ClearCalls();
    // Set after StartGame, which makes the same call on the main thread and would be held up
    // there. From here on, the next call with this text is the worker's.
    client->PauseBefore(kCollectionOff);
    client->StartCompletion(DependencyStatus::Available);
    client->WaitUntilPaused();  // the worker has read the old state and is applying it

    // The answer has to wait for the worker; give it time to finish if it does not.
    std::thread resume([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        client->Resume();
    });
    // This call is expected to block until the worker has finished, and the worker is paused.
    // Resume therefore has to come from the second thread, as this one can't get past the line to
    // call it.
    AnalyticsController::GiveConsent();
    resume.join();
    client->JoinCompletion();

    // The worker's older state is applied first and the new answer last, so collection ends up on.
    // In the other order the refusal would overwrite the consent just given.
    EXPECT_EQ(client->Calls(), (Lines{kCollectionOff, kGrantedConsent, kCollectionOn}));
    // The worker reports the state it read when it began, not the one in force by now.
    EXPECT_EQ(Messages(LogLevel::Info).back(),
              std::string(AnalyticsWrapper::kInitializedMessage) + "Denied");
}

TEST_F(GameAnalytics, TheWorkerSeesTheOldOrTheNewAnswerWhole) {
    // Which thread gets in first is up to the scheduler, so the race is run 50 times and either
    // order is accepted, but no mixture of the two.
    for (int round = 0; round < 50; ++round) {
        NewRun();
        SeedConsent("Denied");
        SeedUserID("5e1d-player");
        StartGame();
        client->ClearCalls();
        // Nothing holds the worker back here, so it races with the GiveConsent call on the next
        // line.
        client->StartCompletion(DependencyStatus::Available);
        AnalyticsController::GiveConsent();
        client->JoinCompletion();

        // Read after the join, when neither thread can add calls or messages any more.
        const Lines calls = client->Calls();
        const std::string initialized = Messages(LogLevel::Info).back();
        const Lines answer = {kGrantedConsent, kCollectionOn};
        // A worker that read the refusal sends no identity, and the answer that follows doesn't
        // send it either. A worker that read the consent sends it in full, after the two calls of
        // the answer.
        const Lines workerWithOld = {kCollectionOff};
        const Lines workerWithNew = {kCollectionOn, "SetUserId 5e1d-player",
                                     "SetUserProperty user_os=Linux 6.1.0",
                                     "SetUserProperty user_language=ChineseSimplified"};
        auto then = [](Lines first, const Lines& second) {
            first.insert(first.end(), second.begin(), second.end());
            return first;
        };
        // The last message names the state the worker read, which tells which of the two orders
        // took place in this round.
        if (initialized.ends_with("Denied")) {
            EXPECT_EQ(calls, then(workerWithOld, answer)) << "round " << round;
        } else {
            EXPECT_EQ(initialized, std::string(AnalyticsWrapper::kInitializedMessage) + "Granted");
            EXPECT_EQ(calls, then(answer, workerWithNew)) << "round " << round;
        }
    }
}

TEST_F(GameAnalytics, WithoutConsentTheClientWritesNothing) {
    auto fileClient = std::make_shared<engine::JsonLinesAnalyticsClient>();
    // The file client replaces the recording one before StartGame, so the start-up calls and the
    // check go to it.
    engine::Analytics::SetClient(fileClient);
    StartGame();
    fileClient->WaitForDependencyChecks();
    AnalyticsWrapper::LogEvent(AnalyticsWrapper::kLevelStart,
                               {{AnalyticsWrapper::kParamId, Skein::Box(1)}});
    AnalyticsWrapper::LogTutorialStepCompletion(0);
    // Nothing was seeded, so the player never answered. Two events are logged and the file is not
    // even created.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "state" / "tintwave" / "analytics.jsonl"));
}

TEST_F(GameAnalytics, WithConsentEventsAreWrittenWithTheirTypesAndThePlayersIdentity) {
    SeedConsent("Granted");
    SeedUserID("5e1d-player");
    auto fileClient = std::make_shared<engine::JsonLinesAnalyticsClient>();
    engine::Analytics::SetClient(fileClient);
    StartGame();
    // The identity is set when the check completes. Without this wait the first event could be
    // written before it, and its line would lack the user fields.
    fileClient->WaitForDependencyChecks();
    AnalyticsWrapper::LogEvent(AnalyticsWrapper::kLevelEnd,
                               {{AnalyticsWrapper::kParamId, Skein::Box(4)},
                                {AnalyticsWrapper::kParamLevelName, Skein::Box("Reef")},
                                {AnalyticsWrapper::kParamTime, Skein::Box(61.25)}});
    AnalyticsWrapper::LogTutorialStepCompletion(4);

    std::ifstream file(Folder() / "state" / "tintwave" / "analytics.jsonl");
    Lines lines;
    // The client writes one JSON object a line, so each line read is one event.
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    const std::string identity =
        R"("user_id":"5e1d-player","user_properties":{"user_os":"Linux 6.1.0",)"
        R"("user_language":"ChineseSimplified"}})";
    // Lines are compared as exact text, so the order of the fields counts as well. The event
    // without parameters still has an empty list, and both lines end with the same identity.
    EXPECT_EQ(lines, (Lines{R"({"name":"level_end","parameters":[)"
                            R"({"name":"id","type":"int64","value":4},)"
                            R"({"name":"level_name","type":"text","value":"Reef"},)"
                            R"({"name":"time","type":"double","value":61.25}],)" +
                                identity,
                            R"({"name":"tutorial_4_5 completed","parameters":[],)" + identity}));
}

}  // namespace
