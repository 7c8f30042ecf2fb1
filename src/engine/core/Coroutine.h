#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

// What a routine yields to wait: `co_yield nullptr` (the next frame), one of these, or
// another routine (which then runs until it ends).
struct WaitForSeconds {
    float seconds;  // game time
};
struct WaitForSecondsRealtime {
    float seconds;  // real time, unaffected by the time scale
};
// The end of the frame, after everything has been drawn.
struct WaitForEndOfFrame {};

// A behaviour's resumable routine (a C++ coroutine). Started with
// Behaviour::StartCoroutine; resumed by the engine at its points in the frame.
class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;
    using Instruction = std::variant<std::monostate, WaitForSeconds, WaitForSecondsRealtime,
                                     WaitForEndOfFrame, std::shared_ptr<Coroutine>>;

    struct promise_type {
        Instruction instruction;
        std::exception_ptr error;

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(std::nullptr_t) {
            instruction = std::monostate{};
            return {};
        }
        std::suspend_always yield_value(WaitForSeconds wait) {
            instruction = wait;
            return {};
        }
        std::suspend_always yield_value(WaitForSecondsRealtime wait) {
            instruction = wait;
            return {};
        }
        std::suspend_always yield_value(WaitForEndOfFrame wait) {
            instruction = wait;
            return {};
        }
        std::suspend_always yield_value(Coroutine&& child) {
            instruction = std::make_shared<Coroutine>(std::move(child));
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { Release(); }

    Handle handle() const { return handle_; }

private:
    explicit Coroutine(Handle handle) : handle_(handle) {}
    void Release() {
        if (handle_) {
            handle_.destroy();
        }
    }
    Handle handle_;
};

// Identifies a started routine, to stop it.
struct CoroutineHandle {
    std::uint64_t id = 0;
};

}  // namespace engine
