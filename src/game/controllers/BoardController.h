#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "game/model/BoardState.h"
#include "game/model/GuessResult.h"
#include "game/model/SpotData.h"
#include "game/model/SpotState.h"

// The rules of play: judging guesses, flooding a correct guess's region in timed waves,
// neighbour counts and hints for the selected colour, the saved progress of the level and
// the start highlights. Everything runs on the main thread; the reveal loop is a routine
// that computes at most about MAX_REAVEALS_PER_FRAME spots a frame and waits for the end of
// the frame in between, so a large region is spread over frames while its scheduled times
// stay exact. All times are game times in seconds.
class BoardController {
public:
    static constexpr std::int32_t MAX_REAVEALS_PER_FRAME = 4096;
    static constexpr float INITIAL_REVEAL_TIME = 0.2f;
    static constexpr float MINIMUM_REVEAL_TIME = 0.016f;
    static constexpr float REVEAL_TIME_STEP_REDUCTION = 0.9f;
    // How long a finished reveal stays tracked after the time its next wave would have had.
    static constexpr float kRevealTailTime = 0.6f;

    // A FIFO of the spots of one wave.
    class SpotQueue {
    public:
        void Push(SpotData* spot) { spots_.push_back(spot); }
        SpotData* Pop() { return spots_[head_++]; }
        bool Empty() const { return head_ == spots_.size(); }
        std::size_t Size() const { return spots_.size() - head_; }
        void Clear() {
            spots_.clear();
            head_ = 0;
        }

    private:
        std::vector<SpotData*> spots_;
        std::size_t head_ = 0;
    };

    // One running flood fill.
    class Reveal {
    public:
        SpotQueue currentQueue;
        SpotQueue nextQueue;
        double startTime = 0;
        double currentTime = 0;
        double currentStepDelay = 0;
        std::int32_t currentStep = 0;
        engine::Rect Bounds;
        std::int32_t revealCamId = 0;
        // Keeps the spots of the queues alive while the reveal runs.
        std::shared_ptr<BoardState> board;
    };

    // ---- guesses and reveals --------------------------------------------------------------
    static GuessResult GuessSpot(std::int32_t row, std::int32_t col);
    // Starts a reveal from the spot without judging it.
    static void GuessSpotAsync(SpotData& spot);
    // The reveal loop; runs now until its first wait for the end of the frame.
    static engine::Task<> ProcessFrames();
    static void FloodFillRevealStep(Reveal& reveal, const BoardState& board,
                                    SpotStateGrid& spotStates);
    // Colours the spot from `atTime` on (an earlier time already set stays) and uncovers its
    // 3x3 block.
    static void SetCorrect(const SpotData& spot, double atTime, const BoardState& board,
                           SpotStateGrid& spotStates);
    static void SetSpotRevealed(const SpotData& spot, SpotStateGrid& spotStates);
    static void SetSpotCorrect(const SpotData& spot, double atTime, SpotState& spotState);
    static bool IsCorrect(const SpotData& spot);
    static bool IsCorrect(const SpotData& spot, const SpotStateGrid& spotStates);
    static bool IsRevealed(const SpotData& spot);
    static void RevealAllEmptySpots();
    // Every non-empty spot has its colour scheduled.
    static bool GetIsComplete();
    static engine::Task<> EndRevealAfterDelay(std::shared_ptr<Reveal> reveal);
    static engine::Task<> SetWinAfterDelay(double seconds);
    // Ends every running reveal and its tracking at once: a new board is being built, and
    // no wave of the old one may reach it.
    static void EndAllReveals();

    // ---- neighbour counts and hints -------------------------------------------------------
    static void ShowHintsForColor(const engine::Color& color);
    // What the reveal loop runs each frame: the same figures as ShowHintsForColor, updated
    // from the spots this class changed since the last computation when the board, the grid
    // and the colour are the ones it was made from; otherwise ShowHintsForColor.
    static void UpdateHintsForColor(const engine::Color& color);
    static void FillNeighborCountCache(const BoardState& board, const SpotStateGrid& spotStates,
                                       const engine::Color& color);
    static void ResizeNeighborCountCache(std::int32_t width, std::int32_t height);
    static void GetHiddenColoredNeighbors(const SpotData& spot, SpotState& state,
                                          const engine::Color& color);

    // ---- saved progress and start highlights ----------------------------------------------
    static void CorrectSpotClicked(const SpotData& spot);
    static std::string SerializedClickedSpots(const std::vector<std::int32_t>& clickedSpots);
    // Nothing when a piece is not a number: the whole text is then unusable.
    static std::vector<std::int32_t> DeserializeClickedSpots(const std::string& serializedSpots,
                                                             bool* damaged = nullptr);
    static void SaveLevelProgressID(std::int32_t level);
    static void ClearClickedSpots();
    static void RestoreClickedSpots();
    static void RestoreSpot(std::int32_t row, std::int32_t col);
    static void SelectSpot(const std::shared_ptr<SpotData>& spot);
    static void HighlightAround(const SpotData& spot, double time, double timeInc);
    static void ClearHighlights();

    // Back to the start of the run; for tests.
    static void ResetForTests();

    static inline bool processingFrames = false;
    static inline std::vector<std::shared_ptr<Reveal>> currentReveals;
    // The board a delayed win was started for.
    static inline std::weak_ptr<BoardState> winBoard;
    static inline std::vector<std::int32_t> clickedSpots;
    // Neighbour-count cache, [row * width + column].
    static inline std::vector<std::int32_t> revealedNeighbors;
    static inline std::vector<std::int32_t> currentColorRevealedNeighbors;
    static inline std::int32_t cacheWidth = 0;
    static inline std::int32_t cacheHeight = 0;

    static constexpr const char* kPostTutorialValue = "true";

private:
    // What the last hints computation and the last completion count were made from. Once a
    // board is in play its spot states change only through this class, which notes every
    // spot it changes, so the reveal loop can update the figures and the count from those
    // spots instead of walking the whole board every frame.
    struct BoardCache {
        std::weak_ptr<BoardState> board;
        std::weak_ptr<SpotStateGrid> grid;
        const SpotStateGrid* gridAddress = nullptr;
        bool countValid = false;
        std::int64_t uncolored = 0;  // non-empty spots whose colour is not scheduled
        bool hintsValid = false;
        engine::Color hintsColor;
        std::vector<std::uint8_t> hidden;  // per cell, at the last hints computation
        std::vector<std::int32_t> dirty;   // cells changed since
        std::vector<std::uint8_t> isDirty;
        std::vector<std::int32_t> affected;
        std::vector<std::uint8_t> isAffected;
    };

    static void SendPostTutorialReveal();
    static bool Tracks(const std::shared_ptr<BoardState>& board,
                       const std::shared_ptr<SpotStateGrid>& grid);
    static void Track(const std::shared_ptr<BoardState>& board,
                      const std::shared_ptr<SpotStateGrid>& grid);
    static void NoteCell(const SpotStateGrid& grid, std::int32_t row, std::int32_t col);
    static void NoteColoured(const SpotStateGrid& grid, const SpotData& spot);

    static BoardCache cache;
};
