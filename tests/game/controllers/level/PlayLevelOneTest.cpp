/*
 * Plays level 1 from the asset folder to its end through the real controllers. Each round finds an
 * open spot, looks its colour up in the current palette, selects that index and guesses, then lets
 * a frame pass. The controllers share their state through Vars, and the recorded analytics calls
 * show how often the level started and ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "RulesTestSupport.h"
#include "engine/platform/FileResources.h"
#include "engine/platform/Services.h"
#include "game/content/ContentController.h"
#include "game/controllers/BoardController.h"
#include "game/controllers/ColorController.h"
#include "game/controllers/GameController.h"
#include "game/controllers/level/LevelController.h"
#include "game/model/ColorEquality.h"
#include "game/model/Vars.h"

namespace {

// The first level of the shipped content, played headless by a player who always picks the
// right colour for an uncovered grey spot.
class PlayLevelOne : public Rules::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // Registered after the base set-up, so that nothing set there can replace the file
        // resources.
        engine::Services::SetResources(std::make_shared<engine::FileResources>(TINTWAVE_ASSETS_DIR));
    }

    // An uncovered, uncoloured, non-empty spot, or nullptr when there is none.
    static const SpotData* NextGuess() {
        // The grid is indexed by the spot's own row and col, not by loop position. The returned
        // pointer does not own the spot, so it must not be used once the board is gone.
        const auto board = Vars::Board();
        const auto grid = Vars::SpotStates();
        for (const auto& row : board->spots) {
            for (const auto& spot : row) {
                const SpotState& state = *(*grid)[static_cast<std::size_t>(spot->row)]
                                                 [static_cast<std::size_t>(spot->col)];
                if (!spot->isEmpty && state.isRevealed && !state.showColor) {
                    return spot.get();
                }
            }
        }
        return nullptr;
    }

    std::size_t Count(const std::string& line) const {
        const auto calls = analytics->Calls();
        return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
            // Matches only at the start of a call, so whatever follows the event name is ignored.
            return call.rfind(line, 0) == 0;
        }));
    }

};

TEST_F(PlayLevelOne, GuessingTheRightColoursColoursEverySpotAndStartsTheWinOnce) {
    engine::GameObject* state = engine::GameObject::Create("State");
    state->AddComponent<Vars>();
    state->AddComponent<TessaroContent::ContentController>();
    engine::GameObject* game = engine::GameObject::Create("Game");
    auto* levels = game->AddComponent<LevelController>();
    game->AddComponent<GameController>();
    Frame();
    ASSERT_EQ(Vars::LevelFinal, 27) << "the shipped content is loaded";

    // LoadLevelData takes no level number, so the level has to be set in Vars beforehand.
    Vars::Level = 1;
    Vars::SetMode(GameController::kGameMode);
    levels->LoadLevelData();
    ASSERT_EQ(Vars::LevelInfo()->Filename, "animal_ladybird");
    ASSERT_EQ(Count("LogEvent level_start"), 1u);

    int guesses = 0;
    while (const SpotData* spot = NextGuess()) {
        const auto palette = Vars::colorsList();
        const auto found = std::find_if(palette->begin(), palette->end(), [&](const engine::Color& c) {
            return ColorEquality::AreEqual(c, spot->color);
        });
        // SetColor takes a palette index, so a missing colour must stop the test here, before
        // end() becomes an index one past the last.
        ASSERT_NE(found, palette->end());
        ColorController::SetColor(static_cast<std::int32_t>(found - palette->begin()));
        ASSERT_EQ(BoardController::GuessSpot(spot->row, spot->col), GuessResult::Correct);
        ++guesses;
        // A spot that stayed uncoloured after a correct guess would be returned again and again;
        // this limit ends the loop at the 200th guess.
        ASSERT_LT(guesses, 200) << "the board never completes";
        Frame(0.05);
    }
    // The loop also ends when uncoloured spots remain but none is uncovered, so completion needs
    // its own check.
    EXPECT_TRUE(BoardController::GetIsComplete());
    // 40 frames of 0.05 add up to 2, which leaves time for the delayed win to run and for a
    // repeated one to show in the count.
    for (int i = 0; i < 40; ++i) {
        Frame(0.05);
    }
    EXPECT_EQ(Count("LogEvent level_end"), 1u) << "the delayed win started once";
    EXPECT_EQ(Vars::mode(), GameController::kWinMode);
    EXPECT_TRUE(levels->IsLevelComplete("1"));
}

}  // namespace
