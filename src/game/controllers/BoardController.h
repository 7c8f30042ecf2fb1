#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BoardRules.h"
#include "LevelProgress.h"
#include "Reveal.h"
#include "RevealScheduler.h"
#include "ScheduledColours.h"
#include "engine/core/Task.h"
#include "engine/math/Color.h"
#include "game/model/BoardState.h"
#include "game/model/GuessResult.h"
#include "game/model/SpotData.h"
#include "game/model/SpotStateGrid.h"

// The operations of play on the board in play ("game.board", "game.spot_states"): judging
// guesses, colouring spots, the reveal loop, neighbour counts and hints for the selected
// colour, the saved progress and the start outlines. A face over the rules (BoardRules), the
// reveal loop (RevealScheduler), the figures (NeighbourCounts, through BoardChanges) and
// the progress (LevelProgress). Everything runs on the main thread; all times are game times
// in seconds.
class BoardController {
public:
    using Reveal = ::Reveal;
    using SpotQueue = ::SpotQueue;

    static constexpr std::int32_t MAX_REAVEALS_PER_FRAME = RevealScheduler::MAX_REAVEALS_PER_FRAME;
    static constexpr float INITIAL_REVEAL_TIME = BoardRules::INITIAL_REVEAL_TIME;
    static constexpr float MINIMUM_REVEAL_TIME = BoardRules::MINIMUM_REVEAL_TIME;
    static constexpr float REVEAL_TIME_STEP_REDUCTION = BoardRules::REVEAL_TIME_STEP_REDUCTION;
    static constexpr float kRevealTailTime = RevealScheduler::kRevealTailTime;

    // ---- guesses and reveals --------------------------------------------------------------
    // Judges a guess at the selected colour; a correct one is saved, starts its reveal and
    // moves the tutorial on. Before a board is built every guess is Invalid and does nothing.
    static GuessResult GuessSpot(std::int32_t row, std::int32_t col);
    // Starts a reveal from the spot without judging it.
    static void GuessSpotAsync(const SpotData& spot);
    static engine::Task<> ProcessFrames();
    static void FloodFillRevealStep(Reveal& reveal, const BoardState& board,
                                    SpotStateGrid& spotStates);
    // Colours the spot from `atTime` on (an earlier time already set stays) and uncovers its
    // 3x3 block.
    static void SetCorrect(const SpotData& spot, double atTime, const BoardState& board,
                           SpotStateGrid& spotStates);
    static void SetSpotRevealed(const SpotData& spot, SpotStateGrid& spotStates);
    // The colouring of SetCorrect on one state alone: not counted for completion, so the
    // rules themselves colour through SetCorrect.
    static void SetSpotCorrect(const SpotData& spot, double atTime, SpotState spotState);
    static bool IsCorrect(const SpotData& spot);
    static bool IsCorrect(const SpotData& spot, const SpotStateGrid& spotStates);
    static bool IsRevealed(const SpotData& spot);
    static void RevealAllEmptySpots();
    // Every non-empty spot has its colour scheduled.
    static bool GetIsComplete();
    static engine::Task<> EndRevealAfterDelay(std::shared_ptr<Reveal> reveal);
    static engine::Task<> SetWinAfterDelay(double seconds);
    static void EndAllReveals();

    // ---- neighbour counts and hints -------------------------------------------------------
    // Every spot's figures for `color` from the states as they stand; the grid is stored
    // again.
    static void ShowHintsForColor(const engine::Color& color);
    // What the reveal loop runs each frame: the same figures, updated from the spots the
    // rules changed when the board, the grid and the colour are those of the last
    // computation; otherwise ShowHintsForColor.
    static void UpdateHintsForColor(const engine::Color& color);
    static void FillNeighborCountCache(const BoardState& board, const SpotStateGrid& spotStates,
                                       const engine::Color& color);
    static void ResizeNeighborCountCache(std::int32_t width, std::int32_t height);
    static void GetHiddenColoredNeighbors(const SpotData& spot, SpotState state,
                                          const engine::Color& color);

    // ---- what to redraw -------------------------------------------------------------------
    // The cells of "game.spot_states" (row-major indices) whose drawn state may differ from
    // what the previous call saw: every state the rules wrote since, and every colour whose
    // show time the current game time has reached since. For the one reader that redraws the
    // board, once a frame after the updates (from LateUpdate on, the frame's guesses
    // included); a new grid has no cells until the rules write it and is drawn whole.
    static const std::vector<std::int32_t>& TakeCellsToRedraw();
    // The colours the rules scheduled in the grid in play since the last call, for the one
    // reader that follows it from them (the reveal effects); a new grid is walked whole.
    static ScheduledColours::Taken TakeScheduledColours();

    // ---- saved progress and start highlights ----------------------------------------------
    static void CorrectSpotClicked(const SpotData& spot);
    static std::string SerializedClickedSpots(const std::vector<std::int32_t>& clickedSpots);
    static std::vector<std::int32_t> DeserializeClickedSpots(const std::string& serializedSpots,
                                                             bool* damaged = nullptr);
    static void SaveLevelProgressID(std::int32_t level);
    static void ClearClickedSpots();
    static void RestoreClickedSpots();
    static void RestoreSpot(std::int32_t row, std::int32_t col);
    static void SelectSpot(const SpotData& spot);
    static void HighlightAround(const SpotData& spot, double time, double timeInc);
    static void ClearHighlights();

    // Back to the start of the run; for tests.
    static void ResetForTests();

    static inline bool& processingFrames = RevealScheduler::processingFrames;
    static inline std::vector<std::shared_ptr<Reveal>>& currentReveals =
        RevealScheduler::currentReveals;
    static inline std::vector<std::int32_t>& clickedSpots = LevelProgress::clickedSpots;

    static constexpr const char* kPostTutorialValue = "true";

private:
    static void SendPostTutorialReveal();
};
