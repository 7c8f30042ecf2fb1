/*
 * Plays the full game under scripted mouse input, then checks what it left in the settings
 * database and the analytics file when the consent question is ignored, declined, accepted during
 * a level or accepted on the main menu. A test first seeds any settings it needs, then drives the
 * run from the beforeFrame callback, and reads the files once GameApplication::Run has returned.
 * The readers open the files afresh, so the checks cover what reached the disk and not what the
 * game held in memory.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameRun.h"
#include "MousePlayer.h"
#include "ScriptedInput.h"
#include "app/GameApplication.h"
#include "engine/analytics/JsonLinesAnalyticsClient.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/SqliteStoredSettings.h"
#include "engine/services/UserFiles.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/model/ConfigDataPaths.h"
#include "game/model/StoredVariable.h"
#include "game/model/TutorialDataPaths.h"
#include "game/model/Vars.h"
#include "scenes/GameScenes.h"

namespace {

using AppTesting::MousePlayer;
using AppTesting::ScriptedInput;

const std::string kConsentKey =
    std::string(StoredVariable::kKeyPrefix) + ConfigDataPaths::CONSENT_GIVEN;

// The whole game over a real settings file and a real analytics file in the test's folder,
// played with the mouse through SDL's event queue.
class ConsentRun : public AppTesting::GameRun {
protected:
    // Must be called before GameApplication::Run so that the game starts with the value in place.
    // The store opened here is gone again when the function returns.
    static void Seed(const std::string& key, const std::string& value) {
        engine::SqliteStoredSettings settings(engine::UserFiles::SettingsDatabase());
        settings.SetString(key, value);
        settings.Save();
    }
    // A key that was never written comes back as "(none)", which keeps it apart from the stored
    // answers "Granted" and "Denied".
    static std::string Stored(const std::string& key) {
        return engine::SqliteStoredSettings(engine::UserFiles::SettingsDatabase())
            .GetString(key, "(none)");
    }
    // A file that does not exist gives an empty list, because getline fails at once on a stream
    // that did not open. Telling a missing file from an empty one takes a separate check.
    static std::vector<std::string> AnalyticsLines() {
        std::vector<std::string> lines;
        std::ifstream file(engine::JsonLinesAnalyticsClient::DefaultFile());
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    static std::vector<std::string> LinesOf(const std::vector<std::string>& lines,
                                            const std::string& event) {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            // rfind with position 0 matches at the start of the line alone, which matters because
            // parameters further along also open with {"name":. The closing quote makes the match
            // exact: "level_end" does not pick up a longer name such as "level_end_x".
            if (line.rfind("{\"name\":\"" + event + "\"", 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }
    static bool Has(const std::string& line, const std::string& part) {
        return line.find(part) != std::string::npos;
    }

    // Plays the first level to its win; the player answers the question with `answer`.
    MousePlayer PlayLevelOne(const std::string& answer) {
        MousePlayer player;
        player.consentAnswer = answer;
        const int exit = GameApplication::Run(
            {.maxFrames = 20000, .hiddenWindow = true, .beforeFrame = [&player] { player(); }});
        // EXPECT and not ASSERT: gtest's fatal checks return without a value, so they do not
        // compile in a function that returns the player.
        EXPECT_EQ(exit, 0);
        EXPECT_EQ(player.stuck, "");
        EXPECT_TRUE(player.won) << "after " << player.guesses << " guesses";
        EXPECT_EQ(LoggedErrors(), std::vector<std::string>{});
        return player;
    }
};

TEST_F(ConsentRun, UnansweredTheQuestionStandsOverTheBoardAndNothingIsRecorded) {
    bool asked = false;
    std::int64_t boardAt = -1;
    const int exit = GameApplication::Run(
        {.maxFrames = 2000, .hiddenWindow = true, .beforeFrame = [&] {
             if (engine::SceneManager::GetActiveScene().name != GameScenes::kGame ||
                 !Vars::Board()) {
                 return;
             }
             boardAt = boardAt < 0 ? engine::Time::frameCount() : boardAt;
             asked = asked || engine::World::Instance().Find("DesktopConsent") != nullptr;
             // With the board first seen at frame 200, the window closes at frame 320, which gives
             // the question 120 frames to appear. If no board comes up, boardAt stays -1 and
             // maxFrames ends the run.
             if (engine::Time::frameCount() == boardAt + 120) {
                 SDL_Event quit{};
                 quit.type = SDL_QUIT;
                 SDL_PushEvent(&quit);
             }
         }});
    ASSERT_EQ(exit, 0);
    EXPECT_TRUE(asked);
    EXPECT_GE(boardAt, 0) << "the level was built, and its start sent to the client";
    EXPECT_EQ(AnalyticsLines(), std::vector<std::string>{});
    EXPECT_FALSE(std::filesystem::exists(engine::JsonLinesAnalyticsClient::DefaultFile()));
    // Closing the window is not an answer: the key stays unwritten and does not become "Denied".
    EXPECT_EQ(Stored(kConsentKey), "(none)");
}

TEST_F(ConsentRun, DeclinedAPlayedLevelWritesNoAnalyticsLine) {
    const MousePlayer player = PlayLevelOne("DenyButton");
    EXPECT_TRUE(player.answeredConsent);
    EXPECT_EQ(Stored(kConsentKey), "Denied");
    EXPECT_EQ(AnalyticsLines(), std::vector<std::string>{});
}

TEST_F(ConsentRun, AcceptedDuringTheRunTheLevelsEndIsRecordedWithoutAPlayerId) {
    const MousePlayer player = PlayLevelOne("AcceptButton");
    EXPECT_TRUE(player.answeredConsent);
    EXPECT_EQ(Stored(kConsentKey), "Granted");
    const std::vector<std::string> lines = AnalyticsLines();
    // Fatal, because the loop over the lines at the end would pass without checking anything if
    // there were none.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(LinesOf(lines, "level_start"), std::vector<std::string>{})
        << "the level began before the answer, when nothing was kept";
    const std::vector<std::string> ends = LinesOf(lines, "level_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(Has(ends[0], R"({"name":"id","type":"int64","value":1})")) << ends[0];
    // The value is left out of the match because the time taken differs from run to run.
    EXPECT_TRUE(Has(ends[0], R"("name":"time","type":"double")")) << ends[0];
    for (const std::string& line : lines) {
        EXPECT_FALSE(Has(line, "\"user_id\"")) << "the id waits for the next start: " << line;
    }
}

TEST_F(ConsentRun, AcceptedBeforeTheLevelIsBuiltItsStartAndEndAreRecordedWithTheirValues) {
    // A returning player, asked over the main menu: accepts, then plays.
    Seed(std::string(StoredVariable::kKeyPrefix) + TutorialDataPaths::CURRENT_STEP, "complete");
    MousePlayer player;
    player.consentAnswer = "AcceptButton";
    // Clicks in the menu, while `player` has its own input and does nothing until the game scene
    // has a board.
    ScriptedInput hands;
    bool accepted = false;
    bool played = false;
    std::int64_t busyUntil = 0;
    auto clickOn = [&](const engine::GameObject* object) {
        hands.Click(engine::RectTransformUtility::WorldToScreenPoint(
            nullptr, object->transform().position()));
        // Gives the click 30 frames to take effect; otherwise the button could still be found on
        // the next frame and be clicked again.
        busyUntil = engine::Time::frameCount() + 30;
    };
    const int exit = GameApplication::Run(
        {.maxFrames = 20000, .hiddenWindow = true, .beforeFrame = [&] {
             // Comes before the early returns so that events already scheduled still go out while
             // the test is waiting.
             hands.Pump();
             if (engine::SceneManager::GetActiveScene().name != GameScenes::kIntro) {
                 player();
                 return;
             }
             if (engine::Time::frameCount() < busyUntil || played) {
                 return;
             }
             const engine::World& world = engine::World::Instance();
             // The answer has to come before Play. If Play were clicked first, the level could
             // begin unanswered and its level_start would not be recorded.
             if (const engine::GameObject* accept = world.Find("AcceptButton")) {
                 clickOn(accept);
                 accepted = true;
             } else if (const engine::GameObject* play = world.Find("PlayButton");
                        accepted && play != nullptr) {
                 clickOn(play);
                 played = true;
             }
         }});
    ASSERT_EQ(exit, 0);
    EXPECT_TRUE(accepted);
    EXPECT_FALSE(player.answeredConsent) << "not asked again over the board";
    EXPECT_EQ(player.stuck, "");
    EXPECT_TRUE(player.won);
    EXPECT_EQ(Stored(kConsentKey), "Granted");

    const std::vector<std::string> lines = AnalyticsLines();
    const std::vector<std::string> starts = LinesOf(lines, "level_start");
    const std::vector<std::string> ends = LinesOf(lines, "level_end");
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    for (const std::string& line : {starts[0], ends[0]}) {
        // The two literals join into one string, so this also fixes the order: id is the first
        // parameter and level_name follows it directly. The match stops at the opening quote of
        // the name's value.
        EXPECT_TRUE(Has(line, R"("parameters":[{"name":"id","type":"int64","value":1},)"
                              R"({"name":"level_name","type":"text","value":")"))
            << line;
        EXPECT_TRUE(Has(line, R"({"name":"level_theme","type":"text","value":")")) << line;
        EXPECT_FALSE(Has(line, "\"user_id\"")) << line;
    }
    EXPECT_FALSE(Has(starts[0], "\"time\""));
    EXPECT_TRUE(Has(ends[0], R"({"name":"time","type":"double","value":)")) << ends[0];
    EXPECT_EQ(LoggedErrors(), std::vector<std::string>{});
}

}  // namespace
