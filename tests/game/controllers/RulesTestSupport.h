#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/analytics/Analytics.h"
#include "engine/analytics/TestAnalyticsClient.h"
#include "game/GameTestSupport.h"
#include "game/controllers/BoardController.h"
#include "game/controllers/SpotRevealTracker.h"
#include "game/controllers/time/TimeCoroutineRunner.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

namespace Rules {

inline const std::map<char, engine::Color>& Palette() {
    static const std::map<char, engine::Color> palette = {
        {'.', {0, 0, 0, 1}}, {'r', {1, 0, 0, 1}}, {'g', {0, 1, 0, 1}},
        {'b', {0, 0, 1, 1}}, {'y', {1, 1, 0, 1}}, {'w', {1, 1, 1, 1}},
    };
    return palette;
}

// The rules' class-wide state back to the start, with the tutorial and its post-tutorial
// events already done, so that guesses play as in a normal level.
inline void StartRules() {
    BoardController::ResetForTests();
    SpotRevealTracker::ResetForTests();
    TimeCoroutineRunner::Reset();
    Vars::SetCurrentTutorialStep(TutorialSteps::complete);
    Vars::SetPostTutorialSelect(true);
    Vars::SetPostTutorialReveal(true);
}

inline void EndRules() {
    BoardController::ResetForTests();
    SpotRevealTracker::ResetForTests();
    TimeCoroutineRunner::Reset();
    engine::Analytics::Reset();
}

// A fresh engine on a manual clock, fresh game state and services, and a board drawn with
// the symbols of Palette() ('.' is an empty spot).
class RulesTest : public GameTesting::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Analytics::SetClient(analytics);
        StartRules();
    }
    void TearDown() override {
        GameTest::TearDown();
        EndRules();
    }

    void Build(const std::vector<std::string>& rows) {
        auto board = std::make_shared<BoardState>();
        board->spots.clear();
        auto grid = std::make_shared<SpotStateGrid>();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            board->spots.emplace_back();
            grid->emplace_back();
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                auto spot = std::make_shared<SpotData>();
                spot->row = static_cast<std::int32_t>(r);
                spot->col = static_cast<std::int32_t>(c);
                spot->color = Palette().at(rows[r][c]);
                spot->isEmpty = rows[r][c] == '.';
                board->spots.back().push_back(spot);
                grid->back().push_back(std::make_shared<SpotState>());
            }
        }
        Vars::SetBoard(board);
        Vars::SetSpotStates(grid);
    }
    // Uncovers every spot, as if the whole board had been opened around the guesses.
    void UncoverAll() {
        for (auto& row : *Vars::SpotStates()) {
            for (auto& state : row) {
                state->isRevealed = true;
            }
        }
    }
    void Select(char symbol) { Vars::SetColorSelected(Palette().at(symbol)); }
    SpotState& State(int row, int col) {
        return *(*Vars::SpotStates())[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }

    std::shared_ptr<engine::TestAnalyticsClient> analytics =
        std::make_shared<engine::TestAnalyticsClient>();
};

}  // namespace Rules
