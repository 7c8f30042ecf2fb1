#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Reveal.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "game/model/BoardState.h"
#include "game/model/SpotData.h"

// The running reveals and the loop that computes their waves: at most about
// MAX_REAVEALS_PER_FRAME spots a frame, waiting for the end of the frame in between, so a
// large region is spread over frames while its scheduled times stay exact. A reveal that
// runs out stays tracked for its tail; one that runs out on a complete board starts the
// delayed win. Main thread only; the state is class-wide for the run.
class RevealScheduler {
public:
    static constexpr std::int32_t MAX_REAVEALS_PER_FRAME = 4096;
    // How long a finished reveal stays tracked after the time its next wave would have had.
    static constexpr float kRevealTailTime = 0.6f;

    RevealScheduler() = delete;

    // Raised when a delayed win is due, inside the routine's resumption: the board and the
    // level flow in play (Vars::GameCode) are the ones it was started under. The level flow
    // wins the level from it.
    static inline engine::Event<> WinDue;

    // Starts a reveal from the spot of the board in play, without judging it.
    static void GuessSpotAsync(const SpotData& spot);
    // The reveal loop; runs now until its first wait for the end of the frame.
    static engine::Task<> ProcessFrames();
    static engine::Task<> EndRevealAfterDelay(std::shared_ptr<Reveal> reveal);
    static engine::Task<> SetWinAfterDelay(double seconds);
    // Ends every running reveal and its tracking at once: a new board is being built, and
    // no wave of the old one may reach it.
    static void EndAllReveals();

    static void Reset();

    static inline bool processingFrames = false;
    static inline std::vector<std::shared_ptr<Reveal>> currentReveals;
    // The board a delayed win was started for: one win per level build.
    static inline std::weak_ptr<BoardState> winBoard;
};
