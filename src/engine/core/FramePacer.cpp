#include "FramePacer.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Displays report whole hertz. Pacing half a hertz faster keeps the period below the
// display's own whenever its rate rounds to the figure reported, so that under vertical
// sync each frame arrives after its due time and the swap, not the pacer, does the waiting.
constexpr double kRateMargin = 0.5;

}  // namespace

FramePacer::FramePacer(std::shared_ptr<const IClock> clock, Sleep sleep, int refreshRate)
    : clock_(std::move(clock)),
      sleep_(std::move(sleep)),
      period_(1.0 / ((refreshRate > 0 ? refreshRate : kDefaultRefreshRate) + kRateMargin)),
      due_(-std::numeric_limits<double>::infinity()) {}

void FramePacer::Pace() {
    const double now = clock_->Now();
    if (now < due_) {
        sleep_(due_ - now);
    }
    // The next frame is due a period after this one was: an oversleep is made up by the
    // next frame. A frame that ended late restarts the count from now, so that the loop
    // never hurries to catch up.
    due_ = std::max(now, due_) + period_;
}

}  // namespace engine
