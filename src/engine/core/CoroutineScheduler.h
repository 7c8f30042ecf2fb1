#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Coroutine.h"
#include "Object.h"

namespace engine {

class Behaviour;

// Runs the routines started by behaviours: each waits for the next frame, for game or real
// seconds (checked at the frame's point for delayed work), for the end of the frame, or for
// a nested routine. A wait never ends in the frame it began, except a wait for the end of
// the frame asked for before that frame's end-of-frame point.
class CoroutineScheduler {
public:
    CoroutineHandle Start(Behaviour& owner, Coroutine routine);
    void Stop(std::uint64_t id);
    void StopAll(const Behaviour& owner);
    // The frame's point for delayed work: next-frame and timed waits that are due.
    void ResumeFrameWaits();
    // The end-of-frame point: waits for the end of this frame.
    void ResumeEndOfFrame();
    void Clear();
    std::size_t RunningCount() const { return routines_.size(); }

private:
    enum class WaitKind { NextFrame, GameTime, RealTime, EndOfFrame };
    struct Routine {
        std::uint64_t id = 0;
        const Behaviour* owner = nullptr;
        Ref<Behaviour> alive;
        // The started routine first, the one running now last.
        std::vector<std::shared_ptr<Coroutine>> stack;
        WaitKind wait = WaitKind::NextFrame;
        double until = 0;
        std::int64_t frame = 0;  // the frame in which the wait began
        bool stopped = false;    // stopped or ended; removed at the next clean-up
    };

    // Resumes the innermost routine until it waits again or the whole routine ends.
    void Step(Routine& routine);
    void RemoveFinished();

    std::vector<std::shared_ptr<Routine>> routines_;
    std::uint64_t lastId_ = 0;
};

}  // namespace engine
