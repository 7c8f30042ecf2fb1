/*
 * Drives each started routine as a stack of coroutines with the innermost last. Step resumes the
 * top one until it yields a wait, which is recorded in the routine, and the two Resume passes
 * later step those whose wait is over. Stopping only sets a flag; flagged entries leave the list
 * when a pass ends, or with everything else in Clear.
 */
#include "CoroutineScheduler.h"

#include <algorithm>

#include "Behaviour.h"
#include "GameObject.h"
#include "Time.h"
#include "engine/services/Services.h"

namespace engine {

CoroutineHandle CoroutineScheduler::Start(Behaviour& owner, Coroutine routine) {
    auto started = std::make_shared<Routine>();
    // Ids start at 1, so the 0 of an empty handle matches no routine.
    started->id = ++lastId_;
    started->owner = &owner;
    started->alive = &owner;
    started->stack.push_back(std::make_shared<Coroutine>(std::move(routine)));
    // Listed before its first step, so that a stop called from its own body finds it.
    routines_.push_back(started);
    Step(*started);
    return {started->id};
}

void CoroutineScheduler::Step(Routine& routine) {
    while (!routine.stack.empty()) {
        // The Ref is tested before the raw owner pointer is followed, which may dangle once the
        // behaviour is gone.
        if (routine.stopped || !routine.alive || !routine.owner->gameObject().activeInHierarchy()) {
            routine.stopped = true;
            return;
        }
        const std::shared_ptr<Coroutine> current = routine.stack.back();
        current->handle().resume();
        if (routine.stopped) {
            return;
        }
        auto& promise = current->handle().promise();
        if (current->handle().done()) {
            if (promise.error) {
                Services::Console().Exception(promise.error);
            }
            // The routine that yielded this one goes on in the same loop, without a frame between,
            // even after an exception, which is only logged.
            routine.stack.pop_back();
            continue;
        }
        routine.frame = Time::frameCount();
        if (auto* child = std::get_if<std::shared_ptr<Coroutine>>(&promise.instruction)) {
            routine.stack.push_back(std::move(*child));
            promise.instruction = std::monostate{};
            continue;
        }
        if (const auto* seconds = std::get_if<WaitForSeconds>(&promise.instruction)) {
            routine.wait = WaitKind::GameTime;
            // With 0 seconds at time 5 this is due at 5, yet the frame test in ResumeFrameWaits
            // still holds it until the next frame.
            routine.until = Time::time() + seconds->seconds;
        } else if (const auto* real = std::get_if<WaitForSecondsRealtime>(&promise.instruction)) {
            routine.wait = WaitKind::RealTime;
            routine.until = Time::realtimeSinceStartup() + real->seconds;
        } else if (std::holds_alternative<WaitForEndOfFrame>(promise.instruction)) {
            routine.wait = WaitKind::EndOfFrame;
        } else {
            routine.wait = WaitKind::NextFrame;
        }
        return;
    }
    routine.stopped = true;
}

void CoroutineScheduler::ResumeFrameWaits() {
    // Step can start routines, which append to routines_ and could invalidate its iterators.
    const auto snapshot = routines_;
    for (const auto& routine : snapshot) {
        if (routine->stopped || routine->frame >= Time::frameCount()) {
            continue;
        }
        bool due = false;
        switch (routine->wait) {
            case WaitKind::NextFrame:
                due = true;
                break;
            case WaitKind::GameTime:
                due = Time::time() >= routine->until;
                break;
            case WaitKind::RealTime:
                due = Time::realtimeSinceStartup() >= routine->until;
                break;
            default:
                break;
        }
        if (due) {
            Step(*routine);
        }
    }
    RemoveFinished();
}

void CoroutineScheduler::ResumeEndOfFrame() {
    // Collected first, so a routine that waits for the end of the frame again during this pass is
    // not stepped twice.
    std::vector<std::shared_ptr<Routine>> waiting;
    for (const auto& routine : routines_) {
        if (!routine->stopped && routine->wait == WaitKind::EndOfFrame) {
            waiting.push_back(routine);
        }
    }
    for (const auto& routine : waiting) {
        // A routine stopped by an earlier one in this pass stays stopped.
        if (!routine->stopped) {
            Step(*routine);
        }
    }
    RemoveFinished();
}

void CoroutineScheduler::Stop(std::uint64_t id) {
    for (const auto& routine : routines_) {
        if (routine->id == id) {
            // Only marked, as the routine may be the one running now and its frame must not be
            // destroyed under it.
            routine->stopped = true;
        }
    }
}

void CoroutineScheduler::StopAll(const Behaviour& owner) {
    for (const auto& routine : routines_) {
        if (routine->owner == &owner) {
            routine->stopped = true;
        }
    }
}

void CoroutineScheduler::RemoveFinished() {
    // Frames of finished routines are destroyed here, outside any resumption.
    std::vector<std::shared_ptr<Routine>> finished;
    // Destroying a frame runs the destructors of its locals, which may call back into the
    // scheduler, so the pointers are held until routines_ is consistent again.
    std::erase_if(routines_, [&finished](const auto& routine) {
        if (routine->stopped) {
            finished.push_back(routine);
            return true;
        }
        return false;
    });
}

void CoroutineScheduler::Clear() {
    const auto all = std::move(routines_);
    routines_.clear();
}

}  // namespace engine
