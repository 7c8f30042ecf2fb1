/*
 * Starts the game as a player without a stored consent answer and follows the question through its
 * answers, restarts, a data reset and the privacy link. The helpers look the dialogue up in the
 * live world, while the effects are read from the recorded analytics calls, the stored settings
 * and the list of opened links. Platform and stored values are set before RestartGame, because the
 * tests check what a fresh start makes of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameScenePlay.h"
#include "engine/analytics/DependencyStatus.h"
#include "engine/core/GameObject.h"
#include "engine/services/UrlOpener.h"
#include "game/model/ConfigDataPaths.h"
#include "game/views/consent/ConsentDialogueView.h"
#include "game/views/consent/ConsentLinkHandler.h"

namespace {

using engine::GameObject;
using SceneTesting::GameScenePlay;

// The full key as it stands in the stored settings, prefix included, since the tests read and
// write that store directly rather than through the variable.
const std::string kConsentKey =
    std::string(StoredVariable::kKeyPrefix) + ConfigDataPaths::CONSENT_GIVEN;

// The shipped game started by a player who has not answered the analytics question yet.
class ConsentDialogue : public GameScenePlay {
protected:
    // Set in the constructor, which runs before SetUp, so the fixture's start already sees a
    // player without an answer.
    ConsentDialogue() { answeredConsent = false; }

    void SetUp() override {
        // Has to come before the base SetUp, so that the folder is in place for whatever that sets
        // up.
        application->assetsFolder = engine::ResourcePaths::BesideExecutable();
        GameScenePlay::SetUp();
    }

    // Searches the world on each call instead of keeping a pointer, as restarts and scene changes
    // can replace the object. Gives null when the object or its component is absent.
    static ConsentDialogueView* View() {
        GameObject* dialogue = engine::World::Instance().Find("ConsentDialogue");
        return dialogue ? dialogue->GetComponent<ConsentDialogueView>() : nullptr;
    }
    // "mobile", "desktop", "" (hidden) or "both".
    static std::string Shown() {
        const ConsentDialogueView* view = View();
        // A missing dialogue gets its own word, so a test that expects "" passes only when the
        // dialogue exists with both layouts inactive.
        if (view == nullptr) {
            return "no dialogue";
        }
        const bool mobile = view->mobileConsent->activeInHierarchy();
        const bool desktop = view->desktopConsent->activeInHierarchy();
        return mobile && desktop ? "both" : mobile ? "mobile" : desktop ? "desktop" : "";
    }
    static bool InGame() {
        return engine::SceneManager::GetActiveScene().name == GameScenes::kGame && Vars::Board();
    }
    // The named button of the layout on show.
    static engine::Button* Answer(const char* name) {
        // The dialogue and its layout have to exist, as neither lookup is checked here; only an
        // unknown button name yields null.
        GameObject* layout = engine::World::Instance().Find(
            View()->mobileDisplay ? "MobileConsent" : "DesktopConsent");
        for (engine::Button* button : layout->GetComponentsInChildren<engine::Button>()) {
            if (button->gameObject().name() == name) {
                return button;
            }
        }
        return nullptr;
    }
    // The client's last collection switch: "true", "false" or "" when never switched.
    std::string Collection() const {
        // Walks the recorded calls from the newest back, so the last switch wins: "... false"
        // followed by "... true" gives "true". Other calls in between are passed over by the
        // prefix test.
        const auto calls = analytics->Calls();
        const std::string prefix = "SetAnalyticsCollectionEnabled ";
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            if (call->rfind(prefix, 0) == 0) {
                return call->substr(prefix.size());
            }
        }
        return "";
    }
    std::string StoredConsent() const {
        // The fallback "(none)" tells a key that was never written from one that holds a value.
        return engine::Services::StoredSettings().GetString(kConsentKey, "(none)");
    }
};

TEST_F(ConsentDialogue, TheFirstStartShowsTheLayoutOfItsPlatformOnlyInBothScenes) {
    // The desktop case has to stay last: the check after the loop works on the game that this case
    // leaves running.
    const struct {
        engine::RuntimePlatform platform;
        const char* shown;
    } cases[] = {
        {engine::RuntimePlatform::Android, "mobile"},
        {engine::RuntimePlatform::IPhone, "mobile"},
        {engine::RuntimePlatform::LinuxDesktop, "desktop"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.shown);
        application->platform = item.platform;
        RestartGame();
        EXPECT_EQ(Shown(), item.shown) << "in Intro";
        // A new player goes straight on to the first level, where the question stands too.
        ASSERT_TRUE(RunUntil(InGame));
        Frame(0.05);
        EXPECT_EQ(Shown(), item.shown) << "over the board";
        EXPECT_EQ(Collection(), "false");
    }
    // The layout stays the one it started with.
    Vars::SetIsMobile(true);
    // The flag now says mobile while the running dialogue was started for desktop, so a layout
    // that followed the flag would show up here.
    Frame(0.05);
    EXPECT_EQ(Shown(), "desktop");
}

TEST_F(ConsentDialogue, AnAnswerHidesTheQuestionAtOnceIsStoredAndHoldsInLaterRuns) {
    const struct {
        const char* button;
        const char* stored;
        const char* collection;
        bool userIdAtNextStart;
    } cases[] = {
        {"AcceptButton", "Granted", "true", true},
        {"DenyButton", "Denied", "false", false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.button);
        // Without this the second round would start with the first round's "Granted" in the store
        // and the question would not appear.
        engine::Services::StoredSettings().DeleteAll();
        RestartGame();
        ASSERT_TRUE(RunUntil(InGame));
        Frame(0.05);
        ASSERT_EQ(Shown(), "desktop");
        // Drops the calls made during the start, so that Collection() below reports a switch
        // caused by the click and not an earlier one.
        analytics->ClearCalls();
        engine::Button* answer = Answer(item.button);
        ASSERT_NE(answer, nullptr);
        ASSERT_TRUE(answer->Click());
        // No frame runs between the click and this check, so the click handler itself has to hide
        // the layout.
        EXPECT_EQ(Shown(), "") << "hidden in the same frame";
        // One side is made a std::string because comparing two const char pointers would compare
        // addresses, not text.
        EXPECT_EQ(Vars::ConsentGiven(), item.stored == std::string("Granted")
                                            ? ConsentState::Granted
                                            : ConsentState::Denied);
        EXPECT_EQ(Collection(), item.collection);
        EXPECT_EQ(StoredConsent(), item.stored);

        RestartGame();
        // The test finishes the dependency check by hand, after which a granted consent is
        // expected to have sent the user id exactly once and a denied one not at all.
        analytics->CompleteDependencyCheck(engine::DependencyStatus::Available);
        EXPECT_EQ(Shown(), "") << "in Intro of the next run";
        ASSERT_TRUE(RunUntil(InGame));
        EXPECT_EQ(Shown(), "") << "over the board of the next run";
        EXPECT_EQ(Collection(), item.collection);
        EXPECT_EQ(Count("SetUserId "), item.userIdAtNextStart ? 1u : 0u);
    }
}

TEST_F(ConsentDialogue, AResetOfTheStoredDataAsksAgainAndSwitchesCollectionOff) {
    ASSERT_TRUE(RunUntil(InGame));
    Answer("AcceptButton")->Click();
    ASSERT_EQ(Collection(), "true");

    StoredVariable::ResetStoredData();
    // Checked without a frame or a restart in between, so the running dialogue has to react to the
    // reset itself.
    EXPECT_EQ(Shown(), "desktop");
    EXPECT_EQ(Collection(), "false");
    EXPECT_EQ(Vars::ConsentGiven(), ConsentState::Unknown);

    // A stored value that is no answer (edited by hand) asks as well, with collection off.
    engine::Services::StoredSettings().SetString(kConsentKey, "7");
    RestartGame();
    EXPECT_EQ(Shown(), "desktop");
    EXPECT_EQ(Collection(), "false");
}

TEST_F(ConsentDialogue, TheLinkOpensTheShippedPageOrThePolicyOnTheMakersSite) {
    auto* link = Answer("PrivacyPolicyLink")->gameObject().GetComponent<ConsentLinkHandler>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->site, "") << "no site unless the build names one";

    const std::string shipped = engine::UrlOpener::FileUrl(
        engine::ResourcePaths::BesideExecutable() / ConsentLinkHandler::kShippedPage);
    // The two ways are taken in order, and the list below relies on it: the click with an empty
    // site opens the local page, then the call with a site set opens the web address.
    ASSERT_TRUE(Answer("PrivacyPolicyLink")->Click());
    link->site = "games.example";
    link->PrivacyPolicy();
    EXPECT_EQ(
        application->openedUrls,
        (std::vector<std::string>{shipped, "https://games.example/index.php/page/privacy-policy"}));
    // Three slashes mean a file address with an empty host and an absolute path.
    EXPECT_EQ(shipped.rfind("file:///", 0), 0u);
    EXPECT_TRUE(std::filesystem::is_regular_file(engine::ResourcePaths::BesideExecutable() /
                                                 "privacy.html"));
    EXPECT_EQ(Shown(), "desktop") << "the question still waits for its answer";
}

}  // namespace
