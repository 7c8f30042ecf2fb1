#pragma once

#include <map>
#include <memory>
#include <random>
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

// A picture of 2 to `maxSide` spots a side in red, green, blue and a few empty spots, in
// patches: a spot mostly repeats the one to its left.
inline std::vector<std::string> RandomPicture(std::mt19937& random, int maxSide) {
    const char symbols[] = {'r', 'g', 'b', '.'};
    const int width = 2 + static_cast<int>(random() % static_cast<unsigned>(maxSide - 1));
    const int height = 2 + static_cast<int>(random() % static_cast<unsigned>(maxSide - 1));
    std::vector<std::string> rows(static_cast<std::size_t>(height));
    for (auto& row : rows) {
        for (int c = 0; c < width; ++c) {
            row += c > 0 && random() % 3 != 0 ? row.back()
                                              : symbols[random() % (random() % 5 == 0 ? 4 : 3)];
        }
    }
    return rows;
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

// Publishes a board drawn with the symbols of Palette() ('.' is an empty spot), every spot
// covered.
inline void BuildBoard(const std::vector<std::string>& rows) {
    const auto height = static_cast<std::int32_t>(rows.size());
    const auto width = static_cast<std::int32_t>(rows.empty() ? 0 : rows[0].size());
    std::vector<SpotData> spots;
    for (std::int32_t r = 0; r < height; ++r) {
        for (std::int32_t c = 0; c < width; ++c) {
            const char symbol = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            spots.push_back({symbol == '.', Palette().at(symbol), r, c});
        }
    }
    Vars::SetBoard(std::make_shared<BoardState>(Grid<SpotData>(width, height, std::move(spots))));
    Vars::SetSpotStates(std::make_shared<SpotStateGrid>(width, height));
}

// Uncovers every spot of the published board.
inline void UncoverBoard() {
    for (const SpotState state : *Vars::SpotStates()) {
        state.isRevealed = true;
    }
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

    void Build(const std::vector<std::string>& rows) { BuildBoard(rows); }
    // Uncovers every spot, as if the whole board had been opened around the guesses.
    void UncoverAll() { UncoverBoard(); }
    void Select(char symbol) { Vars::SetColorSelected(Palette().at(symbol)); }
    // Guesses `count` spots of the board built from `rows`, drawn at random, each at its own
    // colour; only uncovered coloured spots are guessed.
    void GuessAtRandom(std::mt19937& random, const std::vector<std::string>& rows, int count) {
        const auto height = static_cast<unsigned>(rows.size());
        const auto width = static_cast<unsigned>(rows[0].size());
        for (int guess = 0; guess < count; ++guess) {
            const auto row = static_cast<int>(random() % height);
            const auto col = static_cast<int>(random() % width);
            const char symbol = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            if (symbol != '.' && State(row, col).isRevealed) {
                Select(symbol);
                BoardController::GuessSpot(row, col);
            }
        }
    }
    SpotState State(int row, int col) { return Vars::SpotStates()->At(row, col); }

    std::shared_ptr<engine::TestAnalyticsClient> analytics =
        std::make_shared<engine::TestAnalyticsClient>();
};

}  // namespace Rules
