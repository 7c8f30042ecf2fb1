/*
 * Keeps the guessed spots of the level in play as a flat list of row and column pairs and mirrors
 * it to the store as comma-separated text. Restoring goes the other way: the text is parsed, pairs
 * that do not fit the board are dropped, and the rest are replayed as guesses, so the board must
 * be in Vars first. The selected spot and its highlights are published to the store from here too.
 */
#include "LevelProgress.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "BoardRules.h"
#include "RevealScheduler.h"
#include "engine/services/Services.h"
#include "game/model/Highlight.h"
#include "game/model/LevelDataPaths.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"
#include "skeinworks/client/data/TextForms.h"

namespace {

Skein::DataStore& Store() {
    return Skein::DataStore::Instance();
}

}  // namespace

// Row goes before column, the order RestoreClickedSpots reads. Guesses at (2, 3) and (0, 5) are
// saved as "2,3,0,5"; the whole text is rewritten each time.
void LevelProgress::CorrectSpotClicked(const SpotData& spot) {
    clickedSpots.push_back(spot.row);
    clickedSpots.push_back(spot.col);
    Store().Set(LevelDataPaths::LEVEL_PROGRESS, SerializedClickedSpots(clickedSpots));
}

std::string LevelProgress::SerializedClickedSpots(const std::vector<std::int32_t>& spots) {
    std::string text;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += std::to_string(spots[i]);
    }
    return text;
}

std::vector<std::int32_t> LevelProgress::DeserializeClickedSpots(const std::string& serializedSpots,
                                                                 bool* damaged) {
    std::vector<std::int32_t> numbers;
    if (damaged) {
        *damaged = false;
    }
    if (serializedSpots.empty()) {
        return numbers;
    }
    std::size_t start = 0;
    while (start <= serializedSpots.size()) {
        // After the last comma find gives npos, which min cuts to the text's length. For "12,5"
        // the fields end at 2 and 4; start then becomes 5, past the length of 4, and the loop
        // stops.
        const std::size_t end = std::min(serializedSpots.find(',', start), serializedSpots.size());
        const auto number = Skein::TextForms::ParseInteger(
            std::string_view(serializedSpots).substr(start, end - start));
        // One bad field discards the whole list, because leaving out a single number would shift
        // each later row into a column's place.
        if (!number || *number < INT32_MIN || *number > INT32_MAX) {
            if (damaged) {
                *damaged = true;
            }
            return {};
        }
        numbers.push_back(static_cast<std::int32_t>(*number));
        start = end + 1;
    }
    // A last row without its column names no spot: "4,7,1" gives 4 and 7.
    if (numbers.size() % 2 != 0) {
        numbers.pop_back();
    }
    return numbers;
}

void LevelProgress::SaveLevelProgressID(std::int32_t level) {
    Store().Set(LevelDataPaths::LEVEL_PROGRESS_ID, level);
}

void LevelProgress::ClearClickedSpots() {
    clickedSpots.clear();
    Store().Set(LevelDataPaths::LEVEL_PROGRESS, std::string());
}

void LevelProgress::RestoreClickedSpots() {
    const std::string saved = Store().Get<std::string>(LevelDataPaths::LEVEL_PROGRESS);
    bool damaged = false;
    const std::vector<std::int32_t> spots = DeserializeClickedSpots(saved, &damaged);
    bool cleaned = damaged;
    if (damaged) {
        engine::Services::Console().Warning("The saved progress \"" + saved +
                                            "\" is not a list of numbers; it was discarded");
    }
    // Only pairs that name a spot of this board can be replayed.
    const std::shared_ptr<BoardState> board = Vars::Board();
    std::vector<std::int32_t> kept;
    for (std::size_t i = 0; i + 1 < spots.size(); i += 2) {
        const std::int32_t row = spots[i];
        const std::int32_t col = spots[i + 1];
        if (!board->spots.Contains(row, col)) {
            engine::Services::Console().Warning("The saved guess at row " + std::to_string(row) +
                                                ", column " + std::to_string(col) +
                                                " lies outside the board; it was skipped");
            cleaned = true;
            continue;
        }
        kept.push_back(row);
        kept.push_back(col);
    }
    clickedSpots = kept;
    // The store is rewritten only if something was discarded above, so the same warnings do not
    // return at the next restore.
    if (cleaned) {
        Store().Set(LevelDataPaths::LEVEL_PROGRESS, SerializedClickedSpots(clickedSpots));
    }
    // Runs over the local list, so a replayed guess that changes clickedSpots cannot disturb the
    // loop.
    for (std::size_t i = 0; i + 1 < kept.size(); i += 2) {
        RestoreSpot(kept[i], kept[i + 1]);
    }
}

void LevelProgress::RestoreSpot(std::int32_t row, std::int32_t col) {
    const std::shared_ptr<BoardState> board = Vars::Board();
    if (board->spots.Contains(row, col)) {
        RevealScheduler::GuessSpotAsync(board->At(row, col));
    }
}

void LevelProgress::SelectSpot(const SpotData& spot) {
    // The store gets its own copy, so it does not depend on how long the caller's spot lives.
    Store().SetAndExpand(RuntimeGameDataPaths::SELECTED_SPOT, std::make_shared<SpotData>(spot),
                         false, -1);
    HighlightAround(spot, Vars::GameCurrentTime(), static_cast<double>(Vars::spotOutlineTweenTime));
}

void LevelProgress::HighlightAround(const SpotData& spot, double time, double timeInc) {
    Store().Set(RuntimeGameDataPaths::HIGHLIGHTS,
                std::make_shared<std::vector<Highlight>>(BoardRules::HighlightAround(
                    *Vars::Board(), *Vars::SpotStates(), spot, time, timeInc)));
}

void LevelProgress::ClearHighlights() {
    Store().Delete(RuntimeGameDataPaths::HIGHLIGHTS);
}

void LevelProgress::Reset() {
    // Empties only the list in memory; the saved text stays and can still be restored, unlike
    // after ClearClickedSpots.
    clickedSpots.clear();
}
