#pragma once

#include <functional>
#include <memory>

#include "Clock.h"

namespace engine {

// Keeps the frame loop at the display's rate where presenting a frame does not wait for the
// display (no vertical sync: a virtual display, an offscreen driver, some drivers). Called
// once per frame, Pace() waits out what is left of the refresh period. Under vertical sync
// presenting already waits, the period is spent by then, and Pace() does not wait: the loop
// gets no added frame of latency.
class FramePacer {
public:
    // Waits for the given seconds of `clock` time.
    using Sleep = std::function<void(double seconds)>;
    // Where the display's rate is not known.
    static constexpr int kDefaultRefreshRate = 60;

    // `refreshRate` in hertz, as the platform reports it; 0 or less when not known.
    FramePacer(std::shared_ptr<const IClock> clock, Sleep sleep, int refreshRate);

    // Called at the end of each frame: returns when the next one may begin.
    void Pace();

private:
    std::shared_ptr<const IClock> clock_;
    Sleep sleep_;
    double period_;
    double due_;  // when the current frame may end, at the earliest
};

}  // namespace engine
