#include "RevealScheduler.h"

#include <cmath>

#include "BoardChanges.h"
#include "BoardRules.h"
#include "SpotRevealTracker.h"
#include "engine/services/Services.h"
#include "game/controllers/time/TimeController.h"
#include "game/model/Vars.h"

namespace {

// Seconds as a time span of whole milliseconds, rounded to the nearest.
TimeController::TimeSpan SpanOf(double seconds) {
    return TimeController::TimeSpan(std::round(seconds * 1000.0));
}

void LogFailure() {
    engine::Services::Console().Exception(std::current_exception());
}

}  // namespace

void RevealScheduler::GuessSpotAsync(const SpotData& spot) {
    auto reveal = std::make_shared<Reveal>();
    reveal->board = Vars::Board();
    BoardRules::StartReveal(*reveal, spot, Vars::GameCurrentTime());
    currentReveals.push_back(reveal);
    reveal->revealCamId = SpotRevealTracker::StartReveal(reveal->Bounds);
    if (!processingFrames) {
        ProcessFrames();
    }
}

engine::Task<> RevealScheduler::ProcessFrames() {
    processingFrames = true;
    try {
        do {
            const std::shared_ptr<BoardState> board = Vars::Board();
            const std::shared_ptr<SpotStateGrid> grid = Vars::SpotStates();
            std::int64_t budget = MAX_REAVEALS_PER_FRAME;
            std::int64_t index = 0;
            std::int64_t queued = 0;
            bool worked = false;
            for (;;) {
                while (index < static_cast<std::int64_t>(currentReveals.size())) {
                    const std::shared_ptr<Reveal> reveal =
                        currentReveals[static_cast<std::size_t>(index)];
                    const auto waveSize = static_cast<std::int64_t>(reveal->currentQueue.Size());
                    BoardRules::FloodFillRevealStep(*reveal, *board, *grid,
                                                    BoardChanges::Pending());
                    const auto nextSize = static_cast<std::int64_t>(reveal->currentQueue.Size());
                    if (nextSize > 0) {
                        queued += nextSize;
                    } else {
                        EndRevealAfterDelay(reveal);
                        currentReveals.erase(currentReveals.begin() + index);
                        // One win per level build, however many reveals run out after
                        // the board is complete.
                        if (BoardRules::IsComplete(*board, *grid) && winBoard.lock() != board) {
                            winBoard = board;
                            SetWinAfterDelay(1.0);
                        }
                        --index;
                    }
                    budget -= waveSize;
                    ++index;
                    worked = true;
                }
                // Another pass only when all of its waves fit within what is left.
                if (queued >= 1 && queued < budget) {
                    index = 0;
                    queued = 0;
                    continue;
                }
                break;
            }
            if (worked) {
                // Handed on before the tracker's handlers run, which may throw.
                BoardChanges::Commit(*grid);
                for (const auto& reveal : currentReveals) {
                    SpotRevealTracker::ExpandReveal(reveal->Bounds, reveal->revealCamId);
                }
                Vars::SetSpotStates(grid);
                BoardChanges::UpdateHints(board, grid, Vars::colorSelected());
                Vars::SetSpotStates(grid);
                co_await TimeController::WaitForEndOfFrame();
            }
        } while (!currentReveals.empty());
    } catch (...) {
        // The loop is left idle, so that later guesses reveal again.
        LogFailure();
        EndAllReveals();
    }
    processingFrames = false;
}

engine::Task<> RevealScheduler::EndRevealAfterDelay(std::shared_ptr<Reveal> reveal) {
    try {
        SpotRevealTracker::ExpandReveal(reveal->Bounds, reveal->revealCamId);
        const double wait =
            (reveal->currentTime - Vars::GameCurrentTime()) + static_cast<double>(kRevealTailTime);
        if (wait > 0) {
            co_await TimeController::Delay(SpanOf(wait));
        }
        SpotRevealTracker::EndReveal(reveal->revealCamId);
    } catch (...) {
        LogFailure();
    }
}

engine::Task<> RevealScheduler::SetWinAfterDelay(double seconds) {
    try {
        // The win belongs to the level build it was started in: neither a level built in
        // the meantime nor the level flow of a reloaded scene (whose own build may have
        // failed and left the old board) is won by it.
        const std::weak_ptr<BoardState> startedBoard = Vars::Board();
        const auto startedFlow = Vars::GameCode;
        co_await TimeController::Delay(SpanOf(seconds));
        const std::shared_ptr<BoardState> board = startedBoard.lock();
        if (board != nullptr && board == Vars::Board() && startedFlow.get() != nullptr &&
            Vars::GameCode == startedFlow) {
            WinDue.Raise();
        }
    } catch (...) {
        LogFailure();
    }
}

void RevealScheduler::EndAllReveals() {
    const auto ended = std::move(currentReveals);
    currentReveals.clear();
    for (const auto& reveal : ended) {
        SpotRevealTracker::EndReveal(reveal->revealCamId);
    }
}

void RevealScheduler::Reset() {
    processingFrames = false;
    currentReveals.clear();
    winBoard.reset();
}
