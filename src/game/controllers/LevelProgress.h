#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/SpotData.h"

// The saved progress of the level in play and its start outlines. Every correct guess is
// kept as a (row, column) pair in the text at "game.level_progress", beside the level it
// belongs to at "game.level_progress_id"; a level loaded again replays the saved guesses as
// reveals. The start spot is published at "game.selected_spot" and the spots around it get
// outlines timed one after another at "game.highlights".
class LevelProgress {
public:
    LevelProgress() = delete;

    static void CorrectSpotClicked(const SpotData& spot);
    static std::string SerializedClickedSpots(const std::vector<std::int32_t>& clickedSpots);
    // Nothing when a piece is not a number: the whole text is then unusable.
    static std::vector<std::int32_t> DeserializeClickedSpots(const std::string& serializedSpots,
                                                             bool* damaged = nullptr);
    static void SaveLevelProgressID(std::int32_t level);
    static void ClearClickedSpots();
    // Replays the saved guesses that name a spot of the board in play; damaged text is
    // discarded and pairs outside the board skipped, each with a warning, and what is kept
    // is stored back.
    static void RestoreClickedSpots();
    static void RestoreSpot(std::int32_t row, std::int32_t col);
    static void SelectSpot(const SpotData& spot);
    static void HighlightAround(const SpotData& spot, double time, double timeInc);
    static void ClearHighlights();

    static void Reset();

    static inline std::vector<std::int32_t> clickedSpots;
};
