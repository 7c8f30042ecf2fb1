#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/services/Services.h"

namespace engine {

namespace Detail {

struct Unit {};

// The shared state of a task: its outcome and the routines waiting for it. A routine waiting
// on a task belongs to that task: if the task can no longer complete (its own routine or its
// completion source is gone), the waiting routines are destroyed instead of leaking.
template <class T>
class TaskState {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, Unit, T>;

    bool done = false;
    bool abandoned = false;  // can no longer complete: later waiters are dropped at once
    std::exception_ptr error;
    bool observed = false;
    std::optional<Stored> value;
    std::vector<std::coroutine_handle<>> waiters;

    // Resumes every waiting routine now, in the order they began to wait.
    void Complete() {
        done = true;
        auto resumed = std::move(waiters);
        waiters.clear();
        for (auto waiter : resumed) {
            waiter.resume();
        }
    }

    void Abandon() {
        abandoned = true;
        auto dropped = std::move(waiters);
        waiters.clear();
        for (auto waiter : dropped) {
            waiter.destroy();
        }
    }

    ~TaskState() {
        Abandon();
        if (error && !observed) {
            Services::Console().Exception(error);
        }
    }
};

}  // namespace Detail

// An awaitable result, produced by a coroutine that returns Task<T> or by a
// TaskCompletionSource<T>. Coroutines returning Task run at once, until their first wait on
// something not yet complete; completing what they wait on resumes them in that call.
template <class T = void>
class Task {
public:
    using State = Detail::TaskState<T>;

    struct PromiseBase {
        std::shared_ptr<State> state = std::make_shared<State>();

        std::suspend_never initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Finish {
                std::shared_ptr<State> state;
                bool await_ready() noexcept {
                    state->Complete();
                    return true;
                }
                void await_suspend(std::coroutine_handle<>) noexcept {}
                void await_resume() noexcept {}
            };
            return Finish{state};
        }
        void unhandled_exception() { state->error = std::current_exception(); }
        ~PromiseBase() {
            if (!state->done) {
                const auto keep = state;
                keep->Abandon();
            }
        }
    };
    struct ValuePromise : PromiseBase {
        template <class U>
        void return_value(U&& result) {
            this->state->value.emplace(std::forward<U>(result));
        }
    };
    struct VoidPromise : PromiseBase {
        void return_void() { this->state->value.emplace(); }
    };
    struct promise_type : std::conditional_t<std::is_void_v<T>, VoidPromise, ValuePromise> {
        Task get_return_object() { return Task(this->state); }
    };

    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    static Task FromResult(typename State::Stored result) requires(!std::is_void_v<T>) {
        auto state = std::make_shared<State>();
        state->value.emplace(std::move(result));
        state->done = true;
        return Task(state);
    }
    static Task CompletedTask() requires std::is_void_v<T> {
        auto state = std::make_shared<State>();
        state->value.emplace();
        state->done = true;
        return Task(state);
    }

    bool IsCompleted() const { return state_->done; }
    bool IsFaulted() const { return state_->done && state_->error; }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->done; }
            void await_suspend(std::coroutine_handle<> waiter) {
                if (state->abandoned) {
                    waiter.destroy();
                } else {
                    state->waiters.push_back(waiter);
                }
            }
            T await_resume() {
                if (state->error) {
                    state->observed = true;
                    std::rethrow_exception(state->error);
                }
                if constexpr (!std::is_void_v<T>) {
                    return *state->value;
                }
            }
        };
        return Awaiter{state_};
    }

private:
    std::shared_ptr<State> state_;
};

// The producer side of a task: completing it resumes the task's waiters synchronously, in
// that call. A source destroyed before it completes drops the routines waiting on it.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : producer_(std::make_shared<Producer>()) {}

    Task<T> task() const { return Task<T>(producer_->state); }

    template <class... U>
    bool TrySetResult(U&&... result) {
        const auto state = producer_->state;
        if (state->done) {
            return false;
        }
        state->value.emplace(std::forward<U>(result)...);
        state->Complete();
        return true;
    }
    template <class... U>
    void SetResult(U&&... result) {
        if (!TrySetResult(std::forward<U>(result)...)) {
            throw std::logic_error("TaskCompletionSource::SetResult: already completed");
        }
    }
    bool TrySetException(std::exception_ptr error) {
        const auto state = producer_->state;
        if (state->done) {
            return false;
        }
        state->error = std::move(error);
        state->Complete();
        return true;
    }

private:
    struct Producer {
        std::shared_ptr<Detail::TaskState<T>> state = std::make_shared<Detail::TaskState<T>>();
        ~Producer() {
            if (!state->done) {
                const auto keep = state;
                keep->Abandon();
            }
        }
    };
    std::shared_ptr<Producer> producer_;
};

}  // namespace engine
