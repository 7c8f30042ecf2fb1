/*
 * Turns operations on the board in play into calls on the rules, the reveal loop, the counts and
 * the saved progress. Methods that change spots let the rules write the states and note the
 * touched cells in BoardChanges::Pending(), then commit, so that the counts, the redraw set and
 * the colour schedule follow. A correct guess is judged, saved, handed to the reveal loop and then
 * reported to the tutorial or to analytics. Methods that take a grid write to the one given, but
 * Commit passes on changes only for the grid in play.
 */
#include "BoardController.h"

#include "BoardChanges.h"
#include "game/controllers/analytics/AnalyticsWrapper.h"
#include "game/model/Vars.h"
#include "game/tutorial/TutorialManager.h"

// ---- guesses and reveals -----------------------------------------------------------------

void BoardController::SendPostTutorialReveal() {
    AnalyticsWrapper::LogEvent(
        AnalyticsWrapper::kPostTutorialReveal,
        {{AnalyticsWrapper::kParamCompleted, Skein::Box(kPostTutorialValue)}});
}

GuessResult BoardController::GuessSpot(std::int32_t row, std::int32_t col) {
    // Holding the shared pointers in locals keeps the board alive for the whole call, and with it
    // the spot reference taken below, even if a later step stores another board.
    const std::shared_ptr<BoardState> board = Vars::Board();
    const std::shared_ptr<SpotStateGrid> grid = Vars::SpotStates();
    const engine::Color selected = Vars::colorSelected();
    const double now = Vars::GameCurrentTime();
    if (!board || !grid) {
        return GuessResult::Invalid;
    }

    // This runs before the judging, so the first guess after the tutorial sends the event even
    // when it turns out Invalid or Incorrect. The flag keeps later guesses from sending it here.
    if (Vars::TutorialComplete() && !Vars::PostTutorialSelect()) {
        SendPostTutorialReveal();
        Vars::SetPostTutorialSelect(true);
    }
    const GuessResult result = BoardRules::Judge(*board, *grid, row, col, selected, now);
    if (result != GuessResult::Correct) {
        return result;
    }
    const SpotData& spot = board->At(row, col);
    // Only a Correct result gets this far, so a wrong guess neither enters the saved progress nor
    // starts a reveal.
    CorrectSpotClicked(spot);
    GuessSpotAsync(spot);
    // The guess that finishes the tutorial takes this branch, so the event in the last branch
    // waits for a later correct guess. On any step other than the two named here, a correct guess
    // leaves the tutorial where it is.
    if (!Vars::TutorialComplete()) {
        if (Vars::CurrentTutorialStep() == TutorialSteps::clickspot) {
            TutorialManager::CompleteStep(TutorialSteps::clickspot);
        } else if (Vars::CurrentTutorialStep() == TutorialSteps::spotsdiscovered) {
            TutorialManager::CompleteStep(TutorialSteps::spotsdiscovered);
            TutorialManager::TutorialCompleted();
        }
    } else if (!Vars::PostTutorialReveal()) {
        SendPostTutorialReveal();
        Vars::SetPostTutorialReveal(true);
    }
    return GuessResult::Correct;
}

void BoardController::GuessSpotAsync(const SpotData& spot) {
    RevealScheduler::GuessSpotAsync(spot);
}

engine::Task<> BoardController::ProcessFrames() {
    return RevealScheduler::ProcessFrames();
}

void BoardController::FloodFillRevealStep(Reveal& reveal, const BoardState& board,
                                          SpotStateGrid& spotStates) {
    BoardRules::FloodFillRevealStep(reveal, board, spotStates, BoardChanges::Pending());
    // The states are already written by now; the commit only tells the followers which cells
    // changed. Without it the cells would stay pending and go out with the next commit, possibly
    // for another grid.
    BoardChanges::Commit(spotStates);
}

void BoardController::SetCorrect(const SpotData& spot, double atTime, const BoardState& board,
                                 SpotStateGrid& spotStates) {
    BoardRules::SetCorrect(board, spotStates, spot, atTime, BoardChanges::Pending());
    BoardChanges::Commit(spotStates);
}

// Needs a board in play, because the pointer is dereferenced unchecked. The given grid must match
// that board, or the rules change nothing.
void BoardController::SetSpotRevealed(const SpotData& spot, SpotStateGrid& spotStates) {
    BoardRules::SetSpotRevealed(*Vars::Board(), spotStates, spot, BoardChanges::Pending());
    BoardChanges::Commit(spotStates);
}

// Writes through the state alone and notes no cell, so this call by itself causes no redraw. The
// spot is not consulted.
void BoardController::SetSpotCorrect(const SpotData& /*spot*/, double atTime, SpotState spotState) {
    BoardRules::SetSpotCorrect(spotState, atTime);
}

// Needs a grid in play. The answer turns true as soon as a colour is scheduled, even if its show
// time still lies ahead.
bool BoardController::IsCorrect(const SpotData& spot) {
    return BoardRules::IsCorrect(*Vars::SpotStates(), spot);
}

bool BoardController::IsCorrect(const SpotData& spot, const SpotStateGrid& spotStates) {
    return BoardRules::IsCorrect(spotStates, spot);
}

bool BoardController::IsRevealed(const SpotData& spot) {
    return BoardRules::IsRevealed(*Vars::SpotStates(), spot);
}

void BoardController::RevealAllEmptySpots() {
    const std::shared_ptr<BoardState> board = Vars::Board();
    const std::shared_ptr<SpotStateGrid> grid = Vars::SpotStates();
    for (const SpotData& spot : board->spots) {
        if (spot.isEmpty) {
            // Cells gather in the pending list and are committed once after the loop. Spots that
            // are already revealed add nothing to it.
            BoardRules::SetSpotRevealed(*board, *grid, spot, BoardChanges::Pending());
        }
    }
    BoardChanges::Commit(*grid);
    // Stores the same object rather than a copy, so the address test in Commit goes on matching
    // it.
    Vars::SetSpotStates(grid);
}

bool BoardController::GetIsComplete() {
    return BoardRules::IsComplete(*Vars::Board(), *Vars::SpotStates());
}

engine::Task<> BoardController::EndRevealAfterDelay(std::shared_ptr<Reveal> reveal) {
    return RevealScheduler::EndRevealAfterDelay(std::move(reveal));
}

engine::Task<> BoardController::SetWinAfterDelay(double seconds) {
    return RevealScheduler::SetWinAfterDelay(seconds);
}

void BoardController::EndAllReveals() {
    RevealScheduler::EndAllReveals();
}

// ---- neighbour counts and hints ----------------------------------------------------------

void BoardController::ShowHintsForColor(const engine::Color& color) {
    // One local serves both the hint pass and the store after it, so the grid that received the
    // figures is the one stored.
    const std::shared_ptr<SpotStateGrid> grid = Vars::SpotStates();
    BoardChanges::ShowHints(Vars::Board(), grid, color);
    Vars::SetSpotStates(grid);
}

void BoardController::UpdateHintsForColor(const engine::Color& color) {
    const std::shared_ptr<SpotStateGrid> grid = Vars::SpotStates();
    BoardChanges::UpdateHints(Vars::Board(), grid, color);
    Vars::SetSpotStates(grid);
}

// No change list is passed along, so unlike ShowHintsForColor this queues no cells for redraw.
void BoardController::FillNeighborCountCache(const BoardState& board,
                                             const SpotStateGrid& spotStates,
                                             const engine::Color& color) {
    BoardChanges::Counts().Fill(board, spotStates, color);
}

void BoardController::ResizeNeighborCountCache(std::int32_t width, std::int32_t height) {
    BoardChanges::Counts().Resize(width, height);
}

void BoardController::GetHiddenColoredNeighbors(const SpotData& spot, SpotState state,
                                                const engine::Color& /*color*/) {
    const NeighbourCounts& counts = BoardChanges::Counts();
    // Figures are held in row-major order: with a width of 5, row 2 and column 3 give cell 2 * 5 +
    // 3 = 13. A spot outside the cached size leaves the state untouched. The colour argument is
    // ignored; the figures are those the counts currently hold.
    if (spot.row >= 0 && spot.col >= 0 && spot.row < counts.Height() && spot.col < counts.Width()) {
        counts.CopyTo(
            static_cast<std::size_t>(spot.row) * static_cast<std::size_t>(counts.Width()) +
                static_cast<std::size_t>(spot.col),
            state);
    }
}

const std::vector<std::int32_t>& BoardController::TakeCellsToRedraw() {
    return BoardChanges::TakeCellsToRedraw();
}

ScheduledColours::Taken BoardController::TakeScheduledColours() {
    return BoardChanges::TakeScheduledColours();
}

// ---- saved progress and start highlights -------------------------------------------------

void BoardController::CorrectSpotClicked(const SpotData& spot) {
    LevelProgress::CorrectSpotClicked(spot);
}

std::string BoardController::SerializedClickedSpots(const std::vector<std::int32_t>& spots) {
    return LevelProgress::SerializedClickedSpots(spots);
}

std::vector<std::int32_t> BoardController::DeserializeClickedSpots(
    const std::string& serializedSpots, bool* damaged) {
    return LevelProgress::DeserializeClickedSpots(serializedSpots, damaged);
}

void BoardController::SaveLevelProgressID(std::int32_t level) {
    LevelProgress::SaveLevelProgressID(level);
}

void BoardController::ClearClickedSpots() {
    LevelProgress::ClearClickedSpots();
}

void BoardController::RestoreClickedSpots() {
    LevelProgress::RestoreClickedSpots();
}

void BoardController::RestoreSpot(std::int32_t row, std::int32_t col) {
    LevelProgress::RestoreSpot(row, col);
}

void BoardController::SelectSpot(const SpotData& spot) {
    LevelProgress::SelectSpot(spot);
}

void BoardController::HighlightAround(const SpotData& spot, double time, double timeInc) {
    LevelProgress::HighlightAround(spot, time, timeInc);
}

void BoardController::ClearHighlights() {
    LevelProgress::ClearHighlights();
}

// Clears static state that would otherwise carry over from one test to the next, including pending
// cells not yet committed.
void BoardController::ResetForTests() {
    RevealScheduler::Reset();
    LevelProgress::Reset();
    BoardChanges::Reset();
}
