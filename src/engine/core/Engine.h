#pragma once

#include <functional>
#include <memory>

#include "Clock.h"

namespace engine {

// The frame loop. One Frame():
//  1. platform events, then a pending scene load
//  2. the clock is read: Time for this frame
//  3. Start of behaviours not yet started
//  4. pointer event dispatch, then Update
//  5. delayed calls that are due; routines waiting for the next frame or for seconds
//  6. LateUpdate
//  7. rendering
//  8. the end-of-frame point: routines waiting for the end of the frame
//  9. deferred destruction
// The application calls it once per displayed frame; tests call it directly with a manual
// clock.
class Engine {
public:
    struct Hooks {
        std::function<void()> pollEvents;
        std::function<void()> dispatchPointerEvents;
        std::function<void()> render;
    };

    static Engine& Instance();

    // Starts afresh: every object destroyed, time from zero on `clock`, no scene loaded,
    // no hooks, the build list kept.
    void Reset(std::shared_ptr<IClock> clock);
    void Frame();

    Hooks hooks;
    // Set by the application's quit request; the loop ends when it sees it.
    bool quitRequested = false;

private:
    Engine();
};

}  // namespace engine
