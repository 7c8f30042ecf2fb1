#pragma once

#include <chrono>
#include <stop_token>

#include "engine/core/Task.h"

// The waits that the game's asynchronous routines await instead of counting frames. Every
// wait is served by the persistent runner (TimeCoroutineRunner) and runs on the main thread;
// awaiting code resumes synchronously at the engine's point in the frame where the wait ends.
class TimeController {
public:
    // Any std::chrono duration converts to it implicitly.
    using TimeSpan = std::chrono::duration<double, std::milli>;

    TimeController() = delete;

    // Ends after `milliseconds` of real time, checked once a frame after the updates: in the
    // first later frame at which that much real time has passed since the call. Less than
    // 1 ms is complete at once: awaiting it goes on within the call.
    static engine::Task<> Delay(int milliseconds);
    // The token is accepted and not used: a wait cannot be cancelled.
    static engine::Task<> Delay(int milliseconds, std::stop_token cancellation);
    // Waits the span's whole milliseconds (ToMilliseconds).
    static engine::Task<> Delay(TimeSpan timespan);
    static engine::Task<> Delay(TimeSpan timespan, std::stop_token cancellation);
    // Ends at the end-of-frame point, after the frame has been drawn: of this frame when asked
    // for before that point, of the next frame when asked for while it is processed.
    static engine::Task<> WaitForEndOfFrame();

    // The span's total milliseconds truncated toward zero, clamped to the range of int. A span
    // that is not a number is logged as an error and taken as 0.
    static int ToMilliseconds(TimeSpan timespan);
};
