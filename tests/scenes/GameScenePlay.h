#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/analytics/Analytics.h"
#include "engine/analytics/TestAnalyticsClient.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"
#include "engine/platform/FileResources.h"
#include "engine/platform/SdlMixerAudioDevice.h"
#include "engine/platform/SqliteStoredSettings.h"
#include "engine/services/ResourcePaths.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "game/GameTestSupport.h"
#include "game/controllers/BoardController.h"
#include "game/controllers/ColorController.h"
#include "game/controllers/SpotRevealTracker.h"
#include "game/controllers/audio/AudioController.h"
#include "game/controllers/level/LevelCatalogue.h"
#include "game/controllers/level/LevelController.h"
#include "game/controllers/time/TimeCoroutineRunner.h"
#include "game/model/ColorEquality.h"
#include "game/model/StoredVariable.h"
#include "game/model/Vars.h"
#include "game/views/GameScreen.h"
#include "scenes/GameScenes.h"
#include "skeinworks/client/data/DataStore.h"

namespace SceneTesting {

using engine::SceneManager;

// The game as a player starts it: the shipped scenes, content, pictures and sounds, the
// stored settings in their database file in a temporary folder, sound on the dummy driver.
class GameScenePlay : public GameTesting::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder_ = std::filesystem::temp_directory_path() /
                  ("tintwave-scenes-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        engine::Services::SetResources(
            std::make_shared<engine::FileResources>(engine::ResourcePaths::BesideExecutable()));
        engine::AudioDevice::Install(std::make_shared<engine::SdlMixerAudioDevice>());
        engine::Analytics::SetClient(analytics);
        StartGame();
    }
    void TearDown() override {
        engine::Engine::Instance().Reset(clock);
        engine::Services::StoredSettings().Save();
        engine::AudioDevice::Install(nullptr);
        ResetRules();
        engine::Analytics::Reset();
        GameTest::TearDown();
        std::filesystem::remove_all(folder_);
    }

    // A new run of the game over the same settings file: nothing else is carried over but
    // the test's window (the engine's hooks: drawing and pointer dispatch).
    void RestartGame() {
        const engine::Engine::Hooks hooks = engine::Engine::Instance().hooks;
        engine::Engine::Instance().Reset(clock);
        engine::Engine::Instance().hooks = hooks;
        engine::Services::StoredSettings().Save();
        StoredVariable::ForgetAllForTests();
        Skein::DataStore::Instance().Clear();
        analytics = std::make_shared<engine::TestAnalyticsClient>();
        engine::Analytics::SetClient(analytics);
        StartGame();
    }

    // Runs frames until `done` holds, at most `seconds` of game time.
    template <class Condition>
    bool RunUntil(Condition done, double seconds = 10) {
        for (double t = 0; t < seconds; t += 0.05) {
            if (done()) {
                return true;
            }
            Frame(0.05);
        }
        return done();
    }

    // An uncovered, uncoloured, non-empty spot, or nullptr when there is none.
    static const SpotData* NextGuess() {
        const auto grid = Vars::SpotStates();
        for (const SpotData& spot : Vars::Board()->spots) {
            const SpotState& state = grid->At(spot.row, spot.col);
            if (!spot.isEmpty && state.isRevealed && !state.showColor) {
                return &spot;
            }
        }
        return nullptr;
    }

    // Picks the right colour for each uncovered grey spot until the board is coloured.
    void PlayTheBoard() {
        int guesses = 0;
        while (const SpotData* spot = NextGuess()) {
            const auto palette = Vars::colorsList();
            const auto found = std::find_if(palette->begin(), palette->end(), [&](const auto& c) {
                return ColorEquality::AreEqual(c, spot->color);
            });
            ASSERT_NE(found, palette->end());
            ColorController::SetColor(static_cast<std::int32_t>(found - palette->begin()));
            ASSERT_EQ(BoardController::GuessSpot(spot->row, spot->col), GuessResult::Correct);
            ASSERT_LT(++guesses, 500) << "the board never completes";
            Frame(0.05);
        }
    }

    static engine::Button* ButtonNamed(const char* name) {
        engine::GameObject* object = engine::World::Instance().Find(name);
        return object ? object->GetComponent<engine::Button>() : nullptr;
    }

    std::size_t Count(const std::string& event) const {
        const auto calls = analytics->Calls();
        return static_cast<std::size_t>(
            std::count_if(calls.begin(), calls.end(),
                          [&](const std::string& call) { return call.rfind(event, 0) == 0; }));
    }

    std::shared_ptr<engine::TestAnalyticsClient> analytics =
        std::make_shared<engine::TestAnalyticsClient>();
    // The player has declined analytics in an earlier run, so no consent question stands in
    // front of the game; a test of the question clears this before SetUp.
    bool answeredConsent = true;

private:
    void StartGame() {
        ResetRules();
        engine::Services::SetStoredSettings(
            std::make_shared<engine::SqliteStoredSettings>(folder_ / "settings.db"));
        if (answeredConsent) {
            engine::Services::StoredSettings().SetString(
                std::string(StoredVariable::kKeyPrefix) + ConfigDataPaths::CONSENT_GIVEN, "Denied");
        }
        SceneManager::SetBuildList(GameScenes::BuildList());
        SceneManager::LoadScene(0);
        Frame();
    }
    static void ResetRules() {
        BoardController::ResetForTests();
        SpotRevealTracker::ResetForTests();
        TimeCoroutineRunner::Reset();
    }

    std::filesystem::path folder_;
};

}  // namespace SceneTesting
