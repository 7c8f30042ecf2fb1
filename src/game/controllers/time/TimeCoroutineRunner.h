#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

// Serves TimeController's waits with the engine's routines, on a persistent object made on
// first use. It holds no state of its own: each pending wait lives in the routine it started
// and in that routine's completion source. If the runner's object were destroyed or
// deactivated, its pending waits would never complete (their awaiting routines are released).
class TimeCoroutineRunner : public engine::Behaviour {
public:
    static constexpr std::string_view kObjectName = "CoroutineRunner";

    // The runner in use. When there is none, or its object has been destroyed, a new root
    // object kObjectName is made with a runner on it and kept across scene loads. A runner
    // added to an object by other code is never used.
    static TimeCoroutineRunner& Instance();
    // Forgets the runner in use (tests); the next read of Instance makes a new one.
    static void Reset();

    // Completes after `milliseconds` of real time; complete at once, starting no routine,
    // when `milliseconds` < 1.
    engine::Task<bool> Delay(int milliseconds);
    // Completes at the end-of-frame point (see TimeController::WaitForEndOfFrame).
    engine::Task<bool> WaitForEndOfFrame();

    // Routines: wait, then complete `onComplete` with true, which resumes its awaiters inside
    // this routine. The real-time wait is `milliseconds` / 1000 seconds in single precision.
    engine::Coroutine WaitForTime(int milliseconds, engine::TaskCompletionSource<bool> onComplete);
    engine::Coroutine WaitForEndOfFrame(engine::TaskCompletionSource<bool> onComplete);

private:
    static engine::Ref<TimeCoroutineRunner> _instance;
};
