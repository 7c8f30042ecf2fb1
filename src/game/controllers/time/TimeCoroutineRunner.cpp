/*
 * Bridges engine coroutines to awaitable tasks. Each wait makes a completion source, starts a
 * routine holding a copy of it and returns the source's task, which the routine completes after
 * its yield.
 */
#include "TimeCoroutineRunner.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

engine::Ref<TimeCoroutineRunner> TimeCoroutineRunner::_instance;

TimeCoroutineRunner& TimeCoroutineRunner::Instance() {
    // Tested on each call, so a runner whose object was destroyed is replaced here.
    if (!_instance) {
        engine::GameObject* object = engine::GameObject::Create(std::string(kObjectName));
        _instance = object->AddComponent<TimeCoroutineRunner>();
        engine::DontDestroyOnLoad(object);
    }
    return *_instance;
}

void TimeCoroutineRunner::Reset() {
    // Drops the reference only; nothing here destroys the old object.
    _instance = {};
}

engine::Task<bool> TimeCoroutineRunner::Delay(int milliseconds) {
    if (milliseconds < 1) {
        return engine::Task<bool>::FromResult(true);
    }
    engine::TaskCompletionSource<bool> source;
    StartCoroutine(WaitForTime(milliseconds, source));
    return source.task();
}

engine::Task<bool> TimeCoroutineRunner::WaitForEndOfFrame() {
    engine::TaskCompletionSource<bool> source;
    StartCoroutine(WaitForEndOfFrame(source));
    return source.task();
}

engine::Coroutine TimeCoroutineRunner::WaitForTime(int milliseconds,
                                                   engine::TaskCompletionSource<bool> onComplete) {
    // The division is done in float, so 1500 waits 1.5 seconds and 1 still waits 0.001, not zero.
    co_yield engine::WaitForSecondsRealtime{static_cast<float>(milliseconds) / 1000.0f};
    onComplete.SetResult(true);
}

engine::Coroutine TimeCoroutineRunner::WaitForEndOfFrame(
    engine::TaskCompletionSource<bool> onComplete) {
    co_yield engine::WaitForEndOfFrame{};
    onComplete.SetResult(true);
}
