/*
 * Reduces time-based waits to whole milliseconds and passes them to the shared runner. The
 * overloads chain down to Delay(int), so a change there reaches them all.
 */
#include "TimeController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "TimeCoroutineRunner.h"
#include "engine/services/Services.h"

engine::Task<> TimeController::Delay(int milliseconds) {
    co_await TimeCoroutineRunner::Instance().Delay(milliseconds);
}

engine::Task<> TimeController::Delay(int milliseconds, std::stop_token /*cancellation*/) {
    return Delay(milliseconds);
}

engine::Task<> TimeController::Delay(TimeSpan timespan) {
    return Delay(ToMilliseconds(timespan));
}

engine::Task<> TimeController::Delay(TimeSpan timespan, std::stop_token /*cancellation*/) {
    return Delay(timespan);
}

engine::Task<> TimeController::WaitForEndOfFrame() {
    co_await TimeCoroutineRunner::Instance().WaitForEndOfFrame();
}

int TimeController::ToMilliseconds(TimeSpan timespan) {
    const double milliseconds = timespan.count();
    // NaN must be caught before the clamp, which would let it through to the cast.
    if (std::isnan(milliseconds)) {
        engine::Services::Console().Error(
            "TimeController.Delay: the time span is not a number; waiting 0 ms");
        return 0;
    }
    constexpr double kSmallest = std::numeric_limits<int>::min();
    constexpr double kLargest = std::numeric_limits<int>::max();
    // Clamping comes before the cast because converting an out-of-range double to int is
    // undefined. 1500.9 gives 1500, -0.5 gives 0 and 1e12 gives 2147483647.
    return static_cast<int>(std::clamp(std::trunc(milliseconds), kSmallest, kLargest));
}
