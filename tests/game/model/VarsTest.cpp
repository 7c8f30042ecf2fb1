/*
 * Checks that three views of a game variable agree: the typed accessors of Vars, the text kept
 * under a path in the data store, and the key in the stored settings. Saved texts are seeded
 * before start-up, because adding the Vars component or registering a StoredVariable is what reads
 * them. From then on a write goes to the store, and the registered mirror copies its text into the
 * settings. The store and the list of mirrors are shared by the whole process, so the test that
 * starts the game several times clears them itself between passes.
 */
#include <gtest/gtest.h>

#include "game/GameTestSupport.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/MemoryConsole.h"
#include "engine/services/MemoryStoredSettings.h"
#include "engine/services/Services.h"
#include "engine/services/TestApplication.h"
#include "game/model/LevelDataPaths.h"
#include "game/model/StoredVariable.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

using Texts = std::vector<std::string>;

using GameTesting::ListenerScope;

// The game's default store and stored settings as at a start of the game: the settings hold
// what the test seeds, the store holds nothing, no mirror is registered.
class GameState : public GameTesting::GameTest {
protected:
    // Creates the Vars component, which does the start-up work.
    void StartVars() { engine::GameObject::Create("state")->AddComponent<Vars>(); }

    // Reads the settings directly, past the store. The fallback text tells a key that was never
    // written from one saved as an empty text.
    std::string Saved(const std::string& path) const {
        return settings->GetString(StoredVariable::kKeyPrefix + path, "<absent>");
    }
};

TEST_F(GameState, AFirstStartHoldsEmptyTextsAndSavesOnlyTheVolumes) {
    StartVars();
    auto& store = Skein::DataStore::Instance();
    for (const std::string& path : Vars::StoredVariables) {
        const bool volume = path == "music.volume" || path == "sfx.volume";
        EXPECT_EQ(store.Get<std::string>(path), volume ? "1" : "") << path;
        // An empty default leaves no key behind, while each volume is written back at once as "1".
        EXPECT_EQ(Saved(path), volume ? "1" : "<absent>") << path;
    }
    EXPECT_EQ(Vars::Score(), 100);
    EXPECT_EQ(Vars::Controls(), ControlsType::Mouse);
    EXPECT_FALSE(Vars::IsMobile());
    EXPECT_TRUE(Vars::colorsList()->empty());
    EXPECT_TRUE(Vars::modeArray && Vars::modeArray->empty());
    EXPECT_EQ(Vars::CurrentTutorialStep(), TutorialSteps::selectcolor) << "empty text reads as 0";
}

TEST_F(GameState, SavedTextsComeBackAndTheVolumesStartFull) {
    // These keys are spelled out, where Saved builds them from kKeyPrefix, so a changed prefix
    // fails here instead of silently losing old saves.
    settings->SetString("SETTING_music.disabled", "True");
    settings->SetString("SETTING_music.volume", "0.3");
    settings->SetString("SETTING_tutorial.current_step", "complete");
    settings->SetString("SETTING_settings.consent", "Granted");
    StartVars();
    EXPECT_EQ(Skein::DataStore::Instance().Get<std::string>("music.disabled"), "True");
    EXPECT_TRUE(Vars::MusicDisabled());
    // The seeded 0.3 does not survive: start-up sets the volume to 1 and saves that over it.
    EXPECT_EQ(Vars::MusicVolume(), 1.0f);
    EXPECT_EQ(Saved("music.volume"), "1");
    EXPECT_TRUE(Vars::TutorialComplete());
    EXPECT_EQ(Vars::ConsentGiven(), ConsentState::Granted);
}

TEST_F(GameState, ChangesAreSavedInTheStoresTextFormAndOnlyWhenTheTextChanges) {
    StoredVariable::Register("p", "");
    auto& store = Skein::DataStore::Instance();
    struct Step {
        const char* what;
        std::function<void()> write;
        std::string saved;
        // The total since the test began, not the saves of this step alone. Registering "p" costs
        // none, as the first write brings it to 1.
        int saves;
    };
    // The rows build on each other and must stay in order: the second writes as text what the
    // first wrote as a boolean, so the text stays "True" and the count stays 1.
    const std::vector<Step> steps = {
        {"a boolean", [&] { store.Set("p", true); }, "True", 1},
        {"the same text again", [&] { store.Set("p", "True"); }, "True", 1},
        {"a float", [&] { store.Set("p", 0.5f); }, "0.5", 2},
        {"an enumeration by member name", [&] { store.Set("p", ConsentState::Denied); }, "Denied",
         3},
        {"a whole float", [&] { store.Set("p", 1.0f); }, "1", 4},
        {"a write inside a batch",
         [&] {
             // The mirror is a listener, so a write made while listeners are paused passes it by.
             // Resuming does not make up for it: the settings keep "1" and the count stays 4.
             Skein::DataStore::PauseListeners();
             store.Set("p", 7);
             Skein::DataStore::ResumeListeners();
         },
         "1", 4},
    };
    for (const Step& step : steps) {
        step.write();
        EXPECT_EQ(Saved("p"), step.saved) << step.what;
        EXPECT_EQ(settings->SaveCount(), step.saves) << step.what;
    }
}

TEST_F(GameState, ResettingForgetsTheSavedTextsAndRestoresTheDefaults) {
    StartVars();
    // This default is not empty, so the test can tell a default put back into the store ("False")
    // from a text that was merely cleared.
    StoredVariable::Register(LevelDataPaths::LevelCompleted("3"), "False");
    Vars::SetMusicDisabled(true);
    Skein::DataStore::Instance().Set(LevelDataPaths::LevelCompleted("3"), true);
    // Without this check, the later "<absent>" could pass for a text that was never saved at all.
    ASSERT_EQ(Saved("level.3.completed"), "True");

    StoredVariable::ResetStoredData();
    EXPECT_EQ(Saved("music.disabled"), "<absent>");
    // Start-up saved "1" here, and the reset removes it without saving it anew.
    EXPECT_EQ(Saved("music.volume"), "<absent>");
    EXPECT_EQ(Saved("level.3.completed"), "<absent>");
    EXPECT_EQ(Skein::DataStore::Instance().Get<std::string>("level.3.completed"), "False");
    EXPECT_EQ(Skein::DataStore::Instance().Get<std::string>("music.disabled"), "");
    // The same value as before the reset counts as a change again, because the store went back to
    // an empty text in between.
    Vars::SetMusicDisabled(true);
    EXPECT_EQ(Saved("music.disabled"), "True") << "the mirror listens again";
}

TEST_F(GameState, ARepeatedRegistrationIsRefusedAndChangesNothing) {
    settings->SetString("SETTING_p", "saved");
    ASSERT_NE(StoredVariable::Register("p", ""), nullptr);
    Skein::DataStore::Instance().Set("p", "changed");
    // Taken after the write above, so the difference checked below belongs to the last write
    // alone.
    const int saves = settings->SaveCount();
    EXPECT_EQ(StoredVariable::Register("p", "other"), nullptr);
    EXPECT_EQ(Skein::DataStore::Instance().Get<std::string>("p"), "changed");
    EXPECT_EQ(StoredVariable::storedVariables().size(), 1u);
    Skein::DataStore::Instance().Set("p", "again");
    EXPECT_EQ(settings->SaveCount(), saves + 1) << "one listener, one save";
    EXPECT_FALSE(console->Lines().empty());
}

TEST_F(GameState, ExpandingTheLevelEntryNeverSavesIt) {
    StartVars();
    Skein::DataStore::Instance().SetAndExpand(
        "level.info", std::make_shared<std::vector<int>>(std::vector<int>{1, 2}));
    EXPECT_EQ(Saved("level.info"), "<absent>");
}

TEST_F(GameState, DerivedValuesFollowTheirPaths) {
    // Moves the time away from zero, so that an accessor returning a plain 0 cannot pass the
    // comparisons below.
    for (int i = 0; i < 3; ++i) {
        clock->Advance(0.5);
        engine::Engine::Instance().Frame();
    }
    EXPECT_EQ(Vars::GameCurrentTime(), engine::Time::time()) << "no level built yet";
    Vars::SetGameStartTime(0.25);
    EXPECT_EQ(Vars::GameCurrentTime(), engine::Time::time() - 0.25);
    // The steps are written as numbers, and exactly one of the two accessors must hold for each.
    // Step 4 alone counts as complete; 7, though larger, still means a new user.
    for (int step : {0, 1, 2, 3, 4, 7}) {
        Skein::DataStore::Instance().Set("tutorial.current_step", step);
        EXPECT_NE(Vars::IsNewUser(), Vars::TutorialComplete()) << step;
        EXPECT_EQ(Vars::TutorialComplete(), step == 4) << step;
    }
}

TEST_F(GameState, PhonesWriteTheMobileFlagTwice) {
    struct Case {
        engine::RuntimePlatform platform;
        Texts writes;
    };
    for (const Case& c : std::vector<Case>{{engine::RuntimePlatform::LinuxDesktop, {"False"}},
                                           {engine::RuntimePlatform::Android, {"True", "True"}},
                                           {engine::RuntimePlatform::IPhone, {"True", "True"}}}) {
        application->platform = c.platform;
        Texts writes;
        // The callback writes into the list by reference. Declared after the list, the scope ends
        // before it.
        const ListenerScope scope;
        // Added before StartVars, since both writes of the flag happen during start-up.
        Skein::DataStore::Instance().AddListener(
            "env.mobile",
            Skein::Callback<std::string>::Wrap([&](std::string v) { writes.push_back(v); }, &scope),
            false);
        StartVars();
        EXPECT_EQ(writes, c.writes);
        // A path that is already registered is refused, so the mirrors must be forgotten before
        // the next pass can start the game again.
        StoredVariable::ForgetAllForTests();
        Skein::DataStore::Instance().Clear();
        engine::Engine::Instance().Reset(clock);
    }
}

}  // namespace
