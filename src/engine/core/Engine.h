#pragma once

#include <functional>
#include <memory>

#include "Clock.h"

namespace engine {

// The frame loop. Frame() runs the frame's phases in this order:
//  1. platform events (hook)
//  2. input: the state of this frame from the events just read
//  3. scene load: a load asked for in an earlier frame takes effect
//  4. time: the clock is read once for the whole frame
//  5. Start of behaviours not yet started
//  6. UI dispatch: pointer events and keyboard navigation (hook)
//  7. Update
//  8. delayed calls that are due, then routines waiting for the next frame or for seconds
//  9. LateUpdate
// 10. layout of the interface (hook)
// 11. render (hook)
// 12. end of frame: routines waiting for the end of the frame
// 13. deferred destruction
// The application calls it once per displayed frame; tests call it directly with a manual
// clock. Modules above the core take part through the hooks; an unset hook is skipped.
class Engine {
public:
    struct Hooks {
        std::function<void()> pollEvents;
        std::function<void()> dispatchPointerEvents;
        std::function<void()> layout;
        std::function<void()> render;
    };

    static Engine& Instance();

    // Starts afresh: every object destroyed, time from zero on `clock`, no scene loaded,
    // no hooks, the build list kept.
    void Reset(std::shared_ptr<IClock> clock);
    void Frame();

    Hooks hooks;

private:
    Engine();
};

}  // namespace engine
